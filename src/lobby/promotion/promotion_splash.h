#pragma once

#include <array>
#include <functional>
#include <string>

#include "lobby/promotion/sheet_cell_reader.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

class PreferenceStore;
class UrlOpener;

struct RemoteEventRow {
    std::string APP_ID_ = "NULL";
    std::string EVENT1 = "NULL";
    std::string EVENT2 = "NULL";
    std::string EVENT3 = "NULL";
    std::string ACTIVE = "TRUE";
};

// Where the promotion scene finds the outside services it uses.
struct PromotionServices : EngineSystem {
    explicit PromotionServices(Engine& /*engine*/) {}
    PreferenceStore* store = nullptr;
    UrlOpener* opener = nullptr;
    std::string sheet_prefix;  // the spreadsheet service's document address
    std::string file_prefix;   // the file-storage service of the older promotion screen
    const class DeviceInfo* device = nullptr;
    // This game's id in the sheet and the sheet's id (configuration).
    std::string app_id, sheet_id;
    std::function<std::string(int)> text;  // interface text N of the current language
    // Decodes a downloaded picture and shows it as the sprite `name`; false when the bytes
    // are not a picture. Absent: pictures are never shown.
    std::function<bool(const std::string& name, const std::string& bytes)> show_picture;
    int pictures_shown = 0;
};

// Builds the promotion splash scene "1_AD".
void BuildPromotionScene(Engine& engine);

// The whole number after an event code's first character ("E2" -> 2), 0 when there is
// none ("X0", "NULL", "", "E" -> 0).
int EventCodeValue(const std::string& code);

// The cross-promotion splash: shows one other game's picture with a store button, and
// reads this game's remote event settings from the same sheet.
class PromotionSplash : public Component {
  public:
    bool Portrait = true;
    std::string APPID;
    std::string URL_GSHEET;
    std::string URL_GSHEET_IOS;
    ObjectRef AD_OB;  // the promotion panel
    ComponentRef<SheetCellReader> sheets;
    // Shows a downloaded picture; false when the bytes are not a picture it can show.
    std::function<bool(const std::string& bytes)> Img_Texture;
    std::string NextScene = "3_Lobby";

    std::array<std::string, 5> APP_ID, URL_IMG_P, URL_IMG_L, URL_STORE;
    std::array<RemoteEventRow, 100> EVENT;
    int randnum = 0;
    int MoveNumber = 20;

    void Start() override;
    void Update() override;

    void OnCheck(const std::string& url, int column, int row, const std::string& value);
    void SelectAds();
    void OpenURL();
    void ToX();
    void NextGo_Now();
    void CheckEvent();
    // The device back key closes the splash.
    void OnBackKey() { ToX(); }

    std::string SheetAddress() const;
    void OnDestroy() override;

  private:
    void MoveOn();
    // Moves on once, at once: the splash has nothing left to show.
    void NothingToShow();
    bool gave_up_ = false;
    void ShowPanel(bool shown);
    PromotionServices& services() const;
    uint64_t picture_download_ = 0;
};

}  // namespace dawnforge
