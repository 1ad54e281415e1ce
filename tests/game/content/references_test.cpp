/*
 * Compares what the content and the sources refer to with what exists: texts, glyphs, templates
 * and pools, sounds, animator states, tutorial buttons and files. SetUp boots the game and gathers
 * the scalars of the YAML files into one list, which Under filters by key. Mentions finds
 * references in raw text with a pattern, for names that stand in code. Several tests work in both
 * directions, so a reference without a target fails, and so does a target that nothing refers to.
 */
#include <fstream>
#include <regex>
#include <set>

#include "engine/animation/animator.h"
#include "engine/assets/csv.h"
#include "engine/assets/localization.h"
#include "engine/base/hash.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "game/bridge/asset_path.h"
#include "game/bridge/entity_scene_object.h"
#include "game/bridge/factory/pool_capacities.h"
#include "game/data/config/audio_data.h"
#include "game/data/config/templates_lookup.h"
#include "game/game_test.h"
#include "game/ui/tutorial/tutorial_button.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// A scalar of a content file, and the key that it or its list stands under.
struct Value {
    std::string Key;
    NodePtr Scalar;
};

// List items keep the key of their list, while members bring their own: `a: {b: [x, y]}` yields x
// and y, both under b. A scalar at the root gets the key passed in.
void Gather(const NodePtr& node, const std::string& key, std::vector<Value>& values) {
    if (node->Is == Node::Kind::Scalar) values.push_back({key, node});
    for (const NodePtr& item : node->Items) Gather(item, key, values);
    for (const Node::Member& member : node->Members) Gather(member.Value, member.Key, values);
}

// The folder is relative to the working directory, so the tests must run where `content` and `src`
// lie. The order of the files is unspecified.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

/// What the first group of `pattern` matches in the sources and the YAML files below a folder, outside comments.
std::set<std::string> Mentions(const fs::path& folder, const std::string& pattern) {
    const std::regex wanted(pattern);
    std::set<std::string> found;
    for (const fs::path& file : FilesBelow(folder)) {
        // The tables of texts contain the keys themselves, so reading them would make every key
        // look used.
        if (file.extension() == ".svg" || file.extension() == ".csv") continue;
        std::ifstream stream(file);
        // Leading blanks are skipped first, so an indented comment is recognised and `^` in a
        // pattern means the first visible character. Comments behind code are still read, and
        // lines such as #include are dropped.
        for (std::string line; std::getline(stream >> std::ws, line);) {
            if (line.starts_with("#") || line.starts_with("//")) continue;
            // The 1 selects the first group, so further groups in a pattern should be
            // non-capturing or come later.
            found.insert(std::sregex_token_iterator(line.begin(), line.end(), wanted, 1), {});
        }
    }
    return found;
}

/// Starting the game loads every scene, and refuses a dangling path to a file or an object. These follow the
/// references that are only looked up in the middle of play.
class ReferencesTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        for (const fs::path& file : FilesBelow("content")) {
            if (file.extension() != ".yaml") continue;
            // A document is named by its path below `content` without extension:
            // content/Resources/Hud/Hud.yaml becomes Resources/Hud/Hud.
            Gather(Resources::Document(file.lexically_relative("content").replace_extension()), "", values);
        }
    }

    /// The scalars whose key ends so.
    std::vector<Content> Under(std::string_view keyEnd) const {
        std::vector<Content> found;
        for (const Value& value : values) {
            // Matches the end of the key, with case, so "TemplateId" also finds longer keys that
            // end in it.
            if (value.Key.ends_with(keyEnd)) found.emplace_back(value.Scalar);
        }
        // Without this check, renaming a key in the content would leave a test with nothing to
        // look at, and it would pass.
        EXPECT_FALSE(found.empty()) << "No content has a key like " << keyEnd;
        return found;
    }

    static std::vector<CsvRow> Texts() {
        std::vector<CsvRow> rows;
        for (const std::string& path : Resources::List("Localization", ".csv")) {
            const std::vector<CsvRow> table = ReadCsv(path);
            // The first row of each table is its heading. Skipping it needs a table with at least
            // that one row.
            rows.insert(rows.end(), table.begin() + 1, table.end());
        }
        return rows;
    }

    /// A copy that does not wake.
    static GameObject& Specimen(const std::string& path) {
        GameObject& shelf = GameObject::Create("Shelf", *Scenes::FindObject("Level"));
        // The shelf must be off before the copy is made below it, because a copy under an active
        // parent would wake.
        shelf.SetActive(false);
        return Template::At(path).Instantiate(shelf);
    }

    std::vector<Value> values;
};

TEST_F(ReferencesTest, EveryKeyHasItsTextAndEveryTextIsUsed) {
    const std::string key = R"(((?:ui|item|quest|story|tutorial|notification)\.[a-z0-9.]+))";
    // In the sources a key must fill the whole string literal. In content, further down, it may
    // also stand bare after a blank, a bracket or the start of a line.
    std::set<std::string> used = Mentions("src/game", '"' + key + '"');
    // The bank puts these together from the chests' types.
    used.insert({"ui.bank.chests.wood", "ui.bank.chests.silver", "ui.bank.chests.gold"});
    used.merge(Mentions("content", R"((?:^|[ \["]))" + key));
    for (const Content& value : Under("LocalizationKey")) used.insert(value.Text());
    // A LocalizationKey may be left empty, which asks for no text.
    used.erase("");

    // Erasing ticks a key off, so a key with two rows fails on the second. Whatever remains
    // afterwards is used but has no text.
    for (const CsvRow& row : Texts()) EXPECT_TRUE(used.erase(row.Cells[0])) << row.Cells[0] << " is not used";
    EXPECT_THAT(used, testing::IsEmpty()) << "These keys have no text";
}

TEST_F(ReferencesTest, EveryTextHasItsGlyphsPicturesAndColours) {
    const TextSettings& settings = TextSettings::Get();
    const auto check = [&](const std::string& text, const SourceLocation& where) {
        std::vector<StyledCharacter> characters;
        ParseRichText(text, settings, characters);
        // A tag that names no picture or colour is left as it is written.
        EXPECT_EQ(std::ranges::count(characters, U'<', &StyledCharacter::Code), 0) << where.ToString();
        EXPECT_TRUE(settings.DefaultFont->CanShow(text)) << where.ToString();
    };

    for (const CsvRow& row : Texts()) check(row.Cells[1], row.Where);
    for (const Content& text : Under("text")) check(text.Text(), text.Where());
    // The content holds a bare number here, so it is wrapped in the tag that the shared check
    // understands.
    for (const Content& index : Under("SpriteIndex")) check(fmt::format("<sprite={}>", index.Text()), index.Where());
    for (const std::string& tag : Mentions("src/game", R"((<sprite[ a-z]*=\[?\d+\]?>))")) check(tag, {});
}

TEST_F(ReferencesTest, EveryTemplateThatIsAskedForHasAPoolAndGoesBackToIt) {
    std::set<TemplateId> asked;
    for (const Content& id : Under("TemplateId")) asked.insert(id.As<TemplateId>());
    const std::set<std::string> named = Mentions("src/game", R"(\bTemplateId::(\w+))");
    // Going through the enum turns names found in the code back into ids.
    for (const TemplateId id : EnumValues<TemplateId>()) {
        if (named.contains(std::string(NameOf(id)))) asked.insert(id);
    }
    asked.erase(TemplateId::None);

    const auto pools = Scenes::FindComponent<PoolCapacitiesProvider>()->GetPoolCapacities();
    for (const TemplateId id : asked) {
        SCOPED_TRACE(fmt::format("template {}", id));
        // Zero would mean a missing pool, and two would mean a template listed twice.
        EXPECT_EQ(std::ranges::count(pools, id, &PoolCapacity::TemplateId), 1);
        const GameObject& copy = Specimen(AssetPath::ConvertToResourcesPath(Config().TemplatesLookup()[id]));
        // An object returns to the pool of the id it carries, so that must be the id it is looked
        // up by.
        EXPECT_EQ(copy.RequireComponent<EcsEntitySceneObject>().TemplateId, id);
    }
    // Every asked id was looked up above, so equal sizes mean that the lookup has no template
    // nobody asks for.
    EXPECT_EQ(Config().TemplatesLookup().size(), asked.size());
}

TEST_F(ReferencesTest, EverySoundAndTrackCanBePlayed) {
    const AudioData& audio = Config().Audio();
    const std::set<std::string> played = Mentions("src/game", R"(\bSoundId::(\w+))");
    for (const SoundId id : EnumValues<SoundId>()) {
        if (id == SoundId::None || !played.contains(std::string(NameOf(id)))) continue;
        EXPECT_TRUE(audio.SoundsLookup.Contains(id)) << NameOf(id);
    }
    for (const Content& track : Under("AssetPath")) {
        EXPECT_NO_THROW(Resources::Get<AudioClip>(AssetPath::ConvertToResourcesPath(track.Text()))) << track.Text();
    }
}

TEST_F(ReferencesTest, AnimatorsHaveTheStatesThatCodePlays) {
    // This table is kept by hand: when code plays another state or a state is renamed, it has to
    // change too.
    const std::map<std::string, std::vector<std::string>> played = {
        {"Abilities/BigMob", {"Walking", "Jumping", "Floating"}},
        {"Abilities/Tentacle", {"Hit"}},
        {"Buildings/PiggyBankCounter", {"Show", "QuickHide"}},
        {"Buildings/PiggyBankFullnessIndicator", {"Show", "QuickHide"}},
        {"Equipment/PreviewMob", {"Idle", "HappyIdle"}},
        {"Offers/FlyChest", {"Disappeared"}},
        {"Screens/DayCompleted", {"Open", "HideOpen"}},
        {"Screens/RewardChest", {"Open", "HideOpen"}},
        {"Story/Hud/QuestTrackerItem", {"CompleteQuest", "MoveUpQuest"}},
    };
    for (const auto& [path, states] : played) {
        // The copy lies on an inactive shelf, so the search must include inactive objects.
        const Animator* animator = Specimen(path).GetComponentInChildren<Animator>(Include::Inactive);
        ASSERT_TRUE(animator) << path;
        for (const std::string& state : states)
            EXPECT_TRUE(animator->HasState(NameHash(state))) << path << ' ' << state;
    }
}

TEST_F(ReferencesTest, EveryTutorialHasOneButtonToPointAt) {
    const auto buttons = Scenes::FindComponents<TutorialButton>(Include::Inactive);
    for (const Content& id : Under("buttonId")) {
        EXPECT_EQ(std::ranges::count(buttons, id.As<TutorialButtonId>(), &TutorialButton::Id), 1) << id.Text();
    }
}

TEST_F(ReferencesTest, EveryFileIsUsed) {
    // Takes a path with a capital first and at least one slash, without its prefix and extension:
    // content/Resources/Data/Upgrades/Scheme0.yaml gives Data/Upgrades/Scheme0. The look-ahead
    // keeps a match from ending inside a longer path.
    const std::string path = R"((?:content/Resources/)?([A-Z][\w.]*/[\w./]*?|RuntimeConfig)(?:\.yaml)?(?![\w./]))";
    std::set<std::string> used = Mentions("content", path);
    used.merge(Mentions("src", '"' + path));
    used.insert("Localization");

    std::set<std::string> unused;
    for (const fs::path& file : FilesBelow("content/Resources")) {
        // Just the folder directly above a file can stand for it; naming one higher up does not
        // cover the file.
        const fs::path name = file.lexically_relative("content/Resources").replace_extension();
        // Some folders are read whole.
        if (!used.contains(name) && !used.contains(name.parent_path())) unused.insert(name);
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

}  // namespace
}  // namespace game
