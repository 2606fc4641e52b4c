#include "app/cli.h"
#include "app/desktop.h"

int main(int argc, char** argv) {
    return dawnforge::RunCli(argc, argv, dawnforge::RunDesktop);
}
