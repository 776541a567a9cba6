/*
 * Checks the texts a player reads: glyphs present in the font, placeholders in localized lines,
 * shortened numbers, ordinals, accents and capitals. The localization tests run in a scene, the
 * rest call plain functions.
 */
#include "engine/ui/text.h"

#include "engine/content/files.h"
#include "game/foundation/text/diacritics.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "support/scene_test.h"

namespace game {
namespace {

using Texts = SceneTest;

TEST_F(Texts, TheFontHasEveryGlyphAndNoKeyComesTwice) {
    LocalizationManager::ResetLanguage();
    for (const auto& [key, text] : LocalizationManager::Texts()) EXPECT_EQ(MissingGlyphs(text), "") << key;
    EXPECT_EQ(MissingGlyphs(ReadContentFile("NameList.txt").value()), "");
}

TEST_F(Texts, PlaceholdersAreFilledAndParametersStayLiteral) {
    // The first parameter is itself "{1}" and must not be filled by the second. A missing
    // parameter leaves its placeholder, and an unknown key comes back untouched.
    EXPECT_EQ(Localize("achievement_name_22", "{1}", 10), "击败10 {1} 次");
    EXPECT_EQ(Localize("achievement_name_22", 3), "击败{1} 3 次");
    EXPECT_EQ(Localize("unknown_{0}", 3), "unknown_{0}");
}

TEST(NumberFormat, Shortens) {
    // The unit is chosen before rounding, so 999999 becomes 1000.0K and not 1.0M. 1050 gives 1.0K
    // because 1.05 as a float lies just below the half.
    const std::pair<float, const char*> cases[] = {
        {999.7f, "999"},     {1000, "1.0K"},    {1250, "1.3K"}, {1050, "1.0K"}, {12345, "12.3K"},
        {999999, "1000.0K"}, {1234567, "1.2M"}, {2e9f, "2.0B"}, {-12, "0"},     {0.5f, "0"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(KiloFormat(number), text);
    EXPECT_EQ(KiloFormat(-12000, true), "-12000");
    EXPECT_EQ(KiloFormatWithoutDot(9999), "10.0K");
    EXPECT_EQ(KiloFormatWithoutDot(12345), "12K");
    // Cut and not rounded: KiloFormat would give 1.3M.
    EXPECT_EQ(LargeIntToString(1299999), "1.2M");
    EXPECT_EQ(GetOrdinalSuffix(112) + GetOrdinalSuffix(23), "112th23rd");
}

TEST(LatinText, LosesAccentsAndGainsCapitals) {
    EXPECT_EQ(RemoveDiacritics("Çağrı e\u0301 ß 勇"), "Cagri e ß 勇");
    // A word all in capitals is kept, while oLD is lowered after its first letter.
    EXPECT_EQ(ToTitleCase("the oLD PVP arena"), "The Old PVP Arena");
}

}  // namespace
}  // namespace game
