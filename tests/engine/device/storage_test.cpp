/*
 * Checks that stored files survive failed writes, that kept copies do not replace each other, and
 * that preferences fall back when their file is unusable. A full disk is imitated with the
 * process's own limit on file size, which must be put back before the test goes on.
 */
#include "engine/device/storage.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/device/preferences.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using StorageTest = EngineTest;

/// What `action` throws while no file can grow beyond four bytes.
std::string ErrorOnAFullDisk(const std::function<void()>& action) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard limit stays, since an ordinary process could not
    // raise it again afterwards.
    const rlimit full{4, usual.rlim_max};
    // Writing past the limit raises this signal, which would end the process by default. While it
    // is ignored, the write fails with an error that the storage can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const std::string error = ErrorOf(action);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    return error;
}

TEST_F(StorageTest, AFailedWriteLeavesOnlyTheOldFile) {
    // The data folder itself is gone, so the first write has to create it.
    std::filesystem::remove(data.Path());
    const std::string old(40'000, '\0');
    Storage::Write("File", old);

    EXPECT_NE(ErrorOnAFullDisk([] { Storage::Write("File", "too much"); }), "");
    EXPECT_EQ(Storage::Read("File"), old);
    // A second entry would be a partly written file left by the failed write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 1);
}

TEST_F(StorageTest, ACopyReplacesNoEarlierOneAndIsKeptEvenOnAFullDisk) {
    Storage::Write("File", "first");
    EXPECT_EQ(Storage::KeepCopy("File"), "File.1");
    EXPECT_TRUE(Storage::Exists("File"));

    Storage::Write("File", "second");
    // The file has six bytes and the limit is four, so the copy cannot be made by writing its
    // content anew.
    EXPECT_EQ(ErrorOnAFullDisk([] { Storage::KeepCopy("File"); }), "");
    EXPECT_EQ(data.Read("File.1"), "first");
    EXPECT_EQ(data.Read("File.2"), "second");
}

TEST_F(StorageTest, PreferencesAreTheIntegersOfTheirFile) {
    data.Write("Preferences.json", R"({"seen": 1, "name": "x"})");
    EXPECT_EQ(Preferences::GetInt("seen"), 1);
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
}

TEST_F(StorageTest, BrokenPreferencesGiveTheFallback) {
    data.Write("Preferences.json", "[1]");
    // The file is valid JSON but a list, not an object, so "0" must not find its first element.
    // The whole file counts as broken and is reported in one warning.
    EXPECT_EQ(Preferences::GetInt("0", 7), 7);
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1);
}

}  // namespace
}  // namespace engine
