#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"

namespace dawnforge {

// Percent-encodes everything but the unreserved characters, so that a value taken from a
// downloaded document stays one path segment of the address it is put into.
std::string EncodePathSegment(const std::string& value);

// The older promotion screen: a JSON document and a picture from a file-storage service.
class opernurl : public Component {
public:
    int lang = 0;
    bool Android_Game = true;
    std::string server_get, server_get_ios;
    std::string uuid_img, url_game, severin;
    std::function<bool(const std::string& bytes)> uitexture;
    std::string NEXTSCENE = "3_Lobby";

    void Start() override;
    void OnDestroy() override;
    void intoad();
    void exitbtn();

private:
    void OnDocument(const std::string& body);
    uint64_t download_ = 0;
};

}  // namespace dawnforge
