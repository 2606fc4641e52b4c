#include <iostream>

#include "app/desktop.h"

namespace dawnforge {

int RunDesktop(const CommandArgs& args) {
    (void)args;
    std::cerr << "dawnforge: the windowed front end is not part of this build yet; "
                 "try 'dawnforge --help'\n";
    return 1;
}

}  // namespace dawnforge
