#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// The operating-system API level from its description: up to three characters after the
// first "-" read as a number, 0 when there is no "-" or they are not a number.
int ApiLevelFromDescription(const std::string& description);
// The first four characters of a device model, "" when the model is shorter than five.
std::string ModelPrefix(const std::string& model);

// The build variant and the device's version strings, for the lobby and the version label.
class BuildVariantInfo : public Component, public ScreenSingleton<BuildVariantInfo> {
  public:
    bool Vip = false;
    std::string APPID;
    std::string URL_REVIEW_N, URL_REVIEW_VIP, URL_REVIEW_USE;
    std::string URL_YOUTUBE, URL_MOREGAMES;
    std::string Version_by_Device, Bundle_Version_by_Device, Engine_Version_by_Device,
        PlatForm_by_Device, PackageName_by_Device;
    int Now_Api = 0;
    bool Bool_TestMode = false;

    void Awake() override;
    void Start() override;

    bool HasTallScreen() const;
    int Check_Api_Level() const { return ApiLevelFromDescription(Check_Api_String()); }
    int GetVersionCode() const;
    std::string GetOS() const;
    std::string GetPackageName() const { return "org.dawnforge.game"; }
    std::string Check_Api_String() const;
    std::string Get_String_Model() const;
    bool Bool_Model_Samsung() const { return Get_String_Model() == "sams"; }
    bool IsRussianDevice() const;
    void RepairLanguageCode();
};

// Forces the Russian number culture (its thousands separator) when `Bool_Ru` is set.
class RussianNumberCulture : public Component {
  public:
    bool Bool_Ru = false;
    void Start() override;
};

// The version label's five optional lines, as texts for the labels the scene points at.
struct VersionLabelTexts {
    std::string This_Version, Bundle_Version, Engine_Version, Platform_Name, Package_Name;
};
VersionLabelTexts VersionLabelTextsOf(const BuildVariantInfo& vip);

}  // namespace dawnforge
