/*
 * Covers what the engine keeps or opens outside the game: the lock on the data folder,
 * preferences, string tables, and links and pages handed to the desktop. Several tests stop the
 * engine, change files or options, and start it again, because that is how a new run of the game
 * meets them. Desktop::OpenedLinks lists what was let through, so the link tests can compare it
 * whole.
 */
#include <gmock/gmock.h>

#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Desktop.h"
#include "engine/storage/Files.h"
#include "engine/storage/Localization.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using StorageTest = EngineTest;
using testing::HasSubstr;

TEST_F(StorageTest, ADataFolderIsForOneGameAndMustBeUsable) {
    std::string folder = Application::DataFolder();
    // The running engine holds the lock on this folder. Once it has stopped, the same folder can
    // be locked again.
    EXPECT_THAT(ErrorOf([&] { DataFolderLock second(folder); }), HasSubstr("Another copy of the game"));

    // A plain file stands where a folder would have to be made.
    Files::Replace(folder + "/file", "");
    EXPECT_THAT(ErrorOf([&] { DataFolderLock below(folder + "/file/data"); }), HasSubstr("/file/data"));

    StopEngine();
    EXPECT_NO_THROW(DataFolderLock afterwards(folder));
}

TEST_F(StorageTest, PreferencesOutliveTheRunAndStartAfreshWhenDamaged) {
    Preferences::SetInt("tier", 2);
    Preferences::SetString("locale", "pt");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // No Save comes before the stop: what was set must outlive the run without one.
    StopEngine();
    StartEngine();
    EXPECT_EQ(Preferences::GetInt("tier"), 2);
    EXPECT_EQ(Preferences::GetString("locale"), "pt");
    // A key that holds text gives the default when asked for as a number.
    EXPECT_EQ(Preferences::GetInt("locale", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StorageTest, DamagedPreferencesAreKeptAsideAndNumbersOutOfRangeAreNotCutDown) {
    std::string folder = _options.dataFolder + "/";
    for (const char* damaged : {"{\"tier\":", "[1]"}) {
        // The file is replaced only while the engine is stopped, since a run may write its own
        // preferences as it ends.
        StopEngine();
        Files::Replace(folder + "settings.json", damaged);
        StartEngine();
        EXPECT_FALSE(Preferences::HasKey("tier"));
        Preferences::SetInt("tier", 3);
        Preferences::Save();
    }
    EXPECT_EQ(Files::Read(folder + "settings-damaged.json"), "{\"tier\":");
    // The second damaged file gets a number of its own and does not replace the first.
    EXPECT_EQ(Files::Read(folder + "settings-damaged-2.json"), "[1]");
    EXPECT_THAT(Preferences::Trouble(), HasSubstr("They are kept as settings-damaged-2.json"));

    StopEngine();
    // 2147483647 is the largest 32-bit int and is read as it stands. The numbers beyond the range
    // give the default, not the nearest int or their low bits.
    Files::Replace(folder + "settings.json", R"({"big": 99999999999, "low": -99999999999, "top": 2147483647})");
    StartEngine();
    EXPECT_EQ(Preferences::GetInt("big", -1), -1);
    EXPECT_EQ(Preferences::GetInt("low", -1), -1);
    EXPECT_EQ(Preferences::GetInt("top"), 2147483647);
    EXPECT_EQ(Preferences::Trouble(), "");

    StopEngine();
    Files::Replace(folder + "settings.json", R"({"tier": 4})");
    StartEngine();
    {
        // The engine has already started, yet the fault still hides the key: the file is read at
        // first use, not at the start.
        Files::FaultInjection unreadable([](Files::Operation step, const std::string& path) {
            if (step == Files::Operation::Read && path.ends_with("settings.json"))
                throw Files::Failure("read", path, std::make_error_code(std::errc::permission_denied));
        });
        EXPECT_FALSE(Preferences::HasKey("tier"));
    }
    Preferences::SetInt("tier", 5);
    Preferences::Save();
    StopEngine();
    // A file that could not be read may be sound, so for the rest of that run neither Save nor the
    // stop writes over it.
    EXPECT_EQ(Files::Read(folder + "settings.json"), R"({"tier": 4})");
}

TEST_F(StorageTest, StringTablesAreMergedAndFallBack) {
    // The asset folders are taken from the options at the start, so the engine has to be down
    // while they change.
    StopEngine();
    std::string assets = _options.dataFolder + "/assets";
    auto addFile = [&](const std::string& locale, const std::string& name, std::string_view text) {
        Files::CreateFolders(assets + "/text/" + locale);
        Files::Replace(assets + "/text/" + locale + "/" + name, text);
    };
    addFile("en", "a.json", R"({"Pets": {"cat": "{1} cats of {0}", "dog": "dog"}})");
    addFile("en", "b.json", R"({"Pets": {"eel": "eel"}})");
    addFile("pt", "a.json", R"({"Pets": {"dog": "cão"}})");
    addFile("pt-BR", "a.json", R"({"Pets": {"cat": "{1} gatos de {0}"}})");
    _options.extraAssetFolders = {assets};
    StartEngine();

    auto cat = LocalizedString::FromText("Pets/cat");
    // The numbers in braces pick the arguments, so a translation may put them in another order.
    EXPECT_EQ(cat.Text({"Ada", "3"}), "3 cats of Ada");
    EXPECT_THROW(LocalizedString::FromText("Pets/fox"), Error);

    int changes = 0;
    Localization::SelectedLocaleChanged().Subscribe(this, [&] { ++changes; });
    Localization::SelectLocale("pt-BR");
    Localization::SelectLocale("pt-BR");
    // Choosing the locale already in use tells nobody.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cat.Text({"Ada", "3"}), "3 gatos de Ada");
    // The search goes from pt-BR to pt to en: "dog" is found in pt, "eel" only in en. "fox" is in
    // none and comes back as its own key, where FromText above throws.
    EXPECT_EQ(Localization::GetString("Pets", "dog"), "cão");
    EXPECT_EQ(Localization::GetString("Pets", "eel"), "eel");
    EXPECT_EQ(Localization::GetString("Pets", "fox"), "fox");
}

TEST_F(StorageTest, OnlyWebAndMailLinksAreOpened) {
    for (const char* address : {"https://example.org/a b", "/etc/passwd", "--help", "file:///bin/sh", ""}) {
        Desktop::OpenLink(address);
    }
    EXPECT_THAT(Desktop::OpenedLinks(), testing::ElementsAre("https://example.org/a b"));
}

TEST_F(StorageTest, APageOpensAtTheAddressOfItsFileAndOnlyAnExistingOneOpens) {
    std::string page = Application::DataFolder() + "/our terms#1.html";
    Files::Replace(page, "<p>Terms</p>");
    for (const std::string& path :
         {page, std::string("our terms#1.html"), page + ".missing", Application::DataFolder()}) {
        Desktop::OpenPage(path);
    }
    // Left as it is, the # would begin a fragment and cut the file's name short, so it becomes %23
    // and the space %20. Four paths are tried and one page opens.
    EXPECT_THAT(Desktop::OpenedLinks(),
                testing::ElementsAre("file://" + Application::DataFolder() + "/our%20terms%231.html"));
}

} // namespace
} // namespace zt
