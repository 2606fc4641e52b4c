#pragma once

#include <filesystem>
#include <string>

namespace dawnforge {

// What the game asks of the device. The desktop answers from the environment and the
// machine; tests give their own answers.
class DeviceInfo {
  public:
    virtual ~DeviceInfo() = default;
    // The system language as a name: "English", "Korean", "Japanese", "ChineseSimplified",
    // "ChineseTraditional", "Chinese", "French", "Spanish", "German", "Portuguese",
    // "Russian", or another language's English name.
    virtual std::string SystemLanguage() const = 0;
    // A stable identifier of this device, at least 12 characters.
    virtual std::string UniqueIdentifier() const = 0;
    // Screen (window) width divided by height.
    virtual float ScreenAspect() const = 0;
};

class DesktopDeviceInfo : public DeviceInfo {
  public:
    // `data_dir` keeps a generated identifier when the machine has no machine id.
    explicit DesktopDeviceInfo(std::filesystem::path data_dir, float aspect = 540.0f / 960.0f)
        : data_dir_(std::move(data_dir)), aspect_(aspect) {}
    std::string SystemLanguage() const override;
    std::string UniqueIdentifier() const override;
    float ScreenAspect() const override { return aspect_; }
    void SetScreenAspect(float a) { aspect_ = a; }

  private:
    std::filesystem::path data_dir_;
    float aspect_;
};

// Maps a POSIX locale name ("ko_KR.UTF-8", "zh_TW", "pt_BR", "C") to the language names
// above; a language the game does not know gives "Unknown".
std::string LanguageNameFromLocale(const std::string& locale);

}  // namespace dawnforge
