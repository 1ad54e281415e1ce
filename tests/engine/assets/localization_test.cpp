/*
 * Checks that translations from several CSV files form one table, that the language can change
 * while the program runs, and that broken rows and unknown keys end in errors. The tests write
 * their files first and then call Localization::Read, because the static lookups work on what it
 * read.
 */
#include "engine/assets/localization.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, JoinsItsFilesAndFollowsTheLanguage) {
    content.Write("Resources/Localization/A.csv",
                  "\xEF\xBB\xBFkey,cn,en\r\nhi,你好,\"Hello,\n\"\"you\"\"\"\r\n\r\nnone,,\r\n");
    content.Write("Resources/Localization/B.csv", "key,cn,en\nof,{1}之{0},{0} of {1} {2} {x}");
    Localization::Read();
    // The first column after the key is in use until a language is set. Argument 0 is 3 and
    // argument 1 is the text "{0}", which is put in as it stands and not filled again.
    EXPECT_EQ(Localization::Format("of", 3, "{0}"), "{0}之3");
    EXPECT_EQ(Localization::Localize("none"), "");

    std::string heard;
    const Connection listener = Localization::LanguageChanged().Connect([&] { heard = Localization::Localize("hi"); });
    Localization::SetLanguage("en");
    // The listener translates during the signal, so the new language has to be in effect before
    // the signal is raised.
    EXPECT_EQ(heard, "Hello,\n\"you\"");
    EXPECT_EQ(Localization::Format("of", 3, 5), "3 of 5 {2} {x}");

    EXPECT_EQ(ErrorOf([] { Localization::Localize("bye"); }), "Translation not found: bye");
    EXPECT_EQ(ErrorOf([] { Localization::SetLanguage("fr"); }), "Language not found: fr");
}

TEST_F(LocalizationTest, BlamesTheLineOfABrokenRow) {
    content.Write("Resources/Localization/A.csv", "key,en\nhi,Hello\n");
    for (const char* text :
         {"\nkey,cn\n", "key,en\nhi,Again\n", "key,en\nbye,Bye, then\n", "key,en\nbye,B\"ye\n", "key,en\nbye,\"Bye"}) {
        content.Write("Resources/Localization/B.csv", text);
        EXPECT_THAT(ErrorOf([] { Localization::Read(); }), HasSubstr("B.csv:2")) << text;
    }
}

}  // namespace
}  // namespace engine
