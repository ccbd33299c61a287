#include <filesystem>
#include <regex>

#include "engine/scene/ObjectBuilder.h"
#include "engine/storage/Files.h"
#include "game/GameTypes.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

// Starting the engine has already read and checked all configuration.
class ContentTest : public EngineTest {
protected:
    ContentTest() {
        _options.registerTypes = RegisterGameTypes;
        _options.loadConfiguration = true;
    }

    // The text of all code and content, but not of the pictures and sounds.
    static std::string GameText() {
        fs::path root = fs::path(Assets::FilePath("templates/theme.xml")).parent_path().parent_path().parent_path();
        std::string text;
        for (const char* folder : {"src/game", "src/platform", "assets"}) {
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                if (Contains(std::array{".h", ".cpp", ".json", ".xml"}, entry.path().extension()))
                    text += Files::Read(entry.path());
            }
        }
        return text;
    }
};

TEST_F(ContentTest, EverySceneAndTemplateBuilds) {
    // Nothing wakes below an inactive object.
    Ref<GameObject> shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    auto build = [&](const std::string& path) {
        EXPECT_EQ(ErrorOf([&] { ObjectBuilder::Build(ParseTemplateFile(path), *shelf); }), "");
    };

    std::string text = GameText();
    for (const std::string& path : Assets::ListFiles("scenes", ".xml")) build(path);
    for (const std::string& path : Assets::ListFiles("templates", ".xml")) {
        // One that is nested may lean on what is around it, and is built with that.
        std::string name = fs::path(path).lexically_relative("templates").replace_extension();
        if (name != "theme" && !name.starts_with("kit/") && !Contains(text, "template=\"" + name + "\"")) build(path);
    }
}

TEST_F(ContentTest, EveryTextSpriteHasItsPicture) {
    std::string text = GameText();
    std::regex tag(R"(sprite=(?:\\"|&quot;)(\w+)(?:\\"|&quot;) index)");
    int found = 0;
    for (std::sregex_iterator match(text.begin(), text.end(), tag), end; match != end; ++match, ++found) {
        EXPECT_TRUE(Sprite::Find("text/" + match->str(1))) << match->str(1);
    }
    EXPECT_GT(found, 0);
}

TEST_F(ContentTest, EveryPictureLoads) {
    for (std::string path : Assets::ListFiles("art", ".svg")) {
        Sprite sprite = Sprite::FromText(fs::path(path).lexically_relative("art").replace_extension().string());
        EXPECT_FALSE(Rect::Between({}, sprite.Size()).IsEmpty()) << path;
    }
}

} // namespace

} // namespace zt
