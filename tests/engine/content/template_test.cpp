/*
 * Checks how JSON content is merged into templates, how mistakes in it are reported, and what the
 * JSON reader refuses. The template tests put files in place with SetContentText, then
 * instantiate, spawn or load from them and compare fields, children or error texts. TakeErrors
 * hands over the errors gathered so far and clears them, so it has to follow each faulty input
 * before the next is tried. The JSON test parses text directly and needs neither files nor a
 * scene.
 */
#include "engine/content/asset.h"
#include "engine/content/files.h"
#include "engine/scene/probe.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using Templates = ProbeTest;

TEST_F(Templates, ExtendingMergesFieldsAndChildrenAndEachCopyRefersToItself) {
    // Deep has no number here, so a 3 found on it can only come from the override in Derived. The
    // path Kept/Deep counts from the root of Derived and so misses the Deep inside Inner, which
    // keeps 0.
    SetContentText("templates/Base.json", R"({"components": {"Probe": {"number": 1, "words": ["a"], "other": "Deep"}},
        "children": [{"name": "Dropped"}, {"name": "Kept", "children": [{"name": "Deep", "components": {"Probe": {}}}]}]})");
    SetContentText("templates/Derived.json", R"({"extends": "Base", "components": {"Probe": {"number": 2}},
        "children": [{"name": "Dropped", "remove": true}, {"extends": "Base", "name": "Inner"}],
        "overrides": {"Kept/Deep": {"components": {"Probe": {"number": 3}}}}})");

    const Template<Probe> derived("Derived");
    // Peek gives the merged value, 2 from Derived over 1 from Base, and must leave Probe::steps
    // empty.
    EXPECT_EQ(derived.Peek()->number, 2);
    EXPECT_TRUE(Probe::steps.empty());

    const Handle<Probe> first = derived.Instantiate(), second = derived.Instantiate();
    EXPECT_THAT(first->words, ElementsAre("a"));
    EXPECT_EQ(first->other->number, 3);
    // The name "Deep" is resolved within each copy, so two copies never share the object they
    // refer to.
    EXPECT_NE(first->other, second->other);
    // Dropped is removed, Kept is inherited and Inner is added, which leaves 2.
    EXPECT_EQ(first->GetObject().ChildCount(), 2);
    EXPECT_EQ(first->GetObject().Find("Inner")->GetComponent<Probe>()->other->number, 0);
}

// So an overlay holds only what it changes, and cannot drift from the file that it hides.
TEST_F(Templates, AFileThatExtendsItsOwnPathStartsFromTheOneThatItHides) {
    const TempFolder overlay;
    std::filesystem::create_directory(overlay.File("templates"));
    overlay.Write("templates/Layered.json", R"({"components": {"Probe": {"number": 1, "words": ["a"]}},
        "children": [{"name": "Inner", "active": false}]})");
    // The overlay's file is the hidden one: the text set next takes the same path and extends what
    // lies beneath it. Number 2 comes from the upper file, the words from the lower.
    AddContentOverlay(overlay.Path());
    SetContentText(
        "templates/Layered.json",
        R"({"extends": "Layered", "components": {"Probe": {"number": 2}}, "overrides": {"Inner": {"active": true}}})");

    const Handle<Probe> layered = Template<Probe>("Layered").Instantiate();
    EXPECT_EQ(layered->number, 2);
    EXPECT_THAT(layered->words, ElementsAre("a"));
    EXPECT_TRUE(layered->GetObject().Find("Inner")->IsShown());
}

struct Counted {
    void Describe(Fields& fields) { BIND_FIELDS(fields, number); }
    int number = 0;
};

TEST_F(Templates, EachMistakeIsOneErrorThatNamesFileAndEntry) {
    // Each pair is a faulty text and a part of the message it must cause. List places count from
    // 0, so the 2 in ["a", 2] is words[1].
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"name": "A", "components": {"Probe": {"nmber": 1}}})", "A: Probe: unknown field \"nmber\""},
        {R"({"name": "A", "components": {"Probe": {"words": ["a", 2]}}})", "A: Probe.words[1]: expected a text"},
        {R"({"name": "A", "components": {"Probe": {"other": "B"}}})", "Probe.other: no object \"B\""},
        {R"({"name": "A", "components": {"Probe": {"copyOf": "Nowhere"}}})", "expected the path of a template"},
        {R"({"name": "A", "children": [{"name": "B", "components": {"Prob": {}}}]})", "A/B: unknown component"},
        {R"({"name": "A", "position": [1]})", "A: position: expected a list"},
        {R"({"name": "A", "extends": "Nowhere"})", "does not exist"},
    };
    for (const auto& [json, message] : mistakes) {
        Spawn(json);
        // ElementsAre with one matcher also fails on a second error, so a mistake may not set off
        // others.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("templates/Test/Spawned"), HasSubstr(message))));
    }

    // A mistake in a base template is told where it was written.
    SetContentText(
        "templates/Base.json",
        R"({"components": {"Probe": {"nmber": 1}}, "children": [{"name": "B", "components": {"Prob": {}}}]})");
    // The number set here does not replace the misspelled field of Base, which is still merged in
    // and reported.
    Spawn(R"({"name": "A", "extends": "Base", "components": {"Probe": {"number": 2}}})");
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre(HasSubstr("A: Probe: unknown field \"nmber\" (written in templates/Base.json)"),
                                     HasSubstr("A/B: unknown component \"Prob\" (written in templates/Base.json)")));

    // A data record names its file without the ending, and one that it extends by its own.
    SetContentText("data/Kinds.json", R"({"goblin": {"nmber": 1}, "boss": {"extends": "Common#big", "number": 2}})");
    SetContentText("data/Common.json", R"({"big": {"numbr": 3}})");
    Asset<Counted>::Load("Kinds#goblin");
    Asset<Counted>::Load("Kinds#boss");
    EXPECT_THAT(TakeErrors(), ElementsAre("data/Kinds#goblin: unknown field \"nmber\"",
                                          "data/Kinds#boss: unknown field \"numbr\" (written in data/Common.json)"));

    // Unlike Layered above, this path has no other file beneath it, so the name leads back to the
    // same file.
    SetContentText("templates/Loop.json", R"({"extends": "Loop"})");
    Template<>("Loop").Instantiate();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("extends itself")));

    SetContentText("scenes/Broken.json", "{\"children\": [");
    LoadScene("Broken");
    // LoadScene only asks for the change, which is made at the end of a frame, so the error needs
    // a step to appear.
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Broken.json")));
}

TEST(JsonText, KeepsOrderAndRefusesWhatIsBrokenOrTooDeep) {
    const std::string text = R"({"z":[1,2.5,null],"a":{"b":true,"名":"值"}})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
    // 1e300 is a valid number that no int can hold, so AsInt gives the fallback.
    EXPECT_EQ((*Json::Parse("[1e300]"))[0].AsInt(7), 7);
    // The first 20 bytes end inside the key "a", before its closing quote.
    EXPECT_FALSE(Json::Parse(text.substr(0, 20)));
    // Every bracket is closed here, so only the depth can be the reason to refuse it.
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

}  // namespace
}  // namespace engine
