#pragma once

#include <string>
#include <vector>

#include "platform/device/device_info.h"
#include "platform/device/url_opener.h"

namespace dawnforge::test {

// A device whose answers the test sets.
class FakeDevice : public DeviceInfo {
  public:
    std::string language = "English";
    std::string id = "0123456789abcdef0123456789abcdef";
    float aspect = 0.5625f;
    std::string SystemLanguage() const override { return language; }
    std::string UniqueIdentifier() const override { return id; }
    float ScreenAspect() const override { return aspect; }
};

// Remembers every address it was asked to open.
class RecordingOpener : public UrlOpener {
  public:
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace dawnforge::test
