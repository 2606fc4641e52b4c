#pragma once

#include <string_view>

namespace dawnforge::server {

// The web pages' files, built into the server from server/web/ (web_assets.cpp is written
// by CMake), so the pages work on a machine with no internet and no install folder.
struct WebAsset {
    std::string_view name;
    std::string_view type;  // the Content-Type to send
    std::string_view body;
};

// nullptr when there is no such file.
const WebAsset* FindWebAsset(std::string_view name);

// The game's text table (content/tables/csv_Language.csv) as it was at build time: the
// pages name the boards and achievements with the game's own words.
std::string_view GameTextTable();

}  // namespace dawnforge::server
