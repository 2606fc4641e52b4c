// Feeds arbitrary bytes to the table reader, every row builder and the settings reader:
// none of them may crash, hang or read out of bounds, whatever a table file holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/ini_document.h"
#include "content/tables/data_table_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks which table the rest is read as.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    dawnforge::DataTableManager m([] { return 3; });
    std::string* tables[] = {&m.csv_Language, &m.csv_Name,          &m.csv_Weapon,
                             &m.csv_Artifact, &m.csv_Weapon_Skill,  &m.csv_Fastquest,
                             &m.csv_2_skin,   &m.csv_13_charm,      &m.csv_17_swordsoul,
                             &m.csv_18_tb,    &m.csv_19_advanturer, &m.csv_Stage_0,
                             &m.csv_Stage_1,  &m.csv_Stage_2};
    for (std::string* t : tables) *t = "h\n";
    *tables[data[0] % 14] = text;
    std::vector<dawnforge::ContentError> errors;
    (void)m.Initialize(data[0] & 0x80 ? &errors : nullptr);
    (void)m.InterfaceText(1);
    (void)m.ContentName(1);
    (void)m.WeaponDamageAndInterval(static_cast<int32_t>(size), 1);
    for (const auto& e : errors) (void)e.ToString();

    std::vector<dawnforge::ContentError> ini_errors;
    auto doc = dawnforge::ParseIni(text, "fuzz.ini", ini_errors);
    for (const auto& section : doc.sections) {
        dawnforge::IniReader r(doc, section, ini_errors);
        for (const auto& e : section.entries) {
            (void)r.Int(e.key, -5, 5, 0);
            (void)r.Ints(e.key, 3, 0, 9);
            (void)r.Texts(e.key, 2);
        }
    }
    return 0;
}
