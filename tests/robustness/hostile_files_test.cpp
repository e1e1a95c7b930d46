// The two data files when something hostile lies in or around their place: a FIFO, a folder or
// a device, a symbolic link, another user's file, temporary files of killed saves, a file-size
// limit, a huge sparse file. The game never hangs, dies or loses a score to them, and never
// writes through anything but a regular file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/data_files.h"
#include "game/game.h"
#include "game/picture_sizes.h"
#include "robustness/saved_values.h"
#include "support/test_game.h"

namespace kestrune::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives an empty result, which then fails the comparison with a
// record.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Sorted, because a directory is listed in no fixed order and the tests compare the whole list.
// Hidden files are listed too, so a stray temporary file shows up under whatever name it has.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A game of a folder, without a window: all it needs to read and write its files.
struct FolderOnlyGame {
    explicit FolderOnlyGame(const std::string& folder) : game(ServicesFor(folder)) {
        game.state.AppPath = folder + "/";
    }
    static Services ServicesFor(const std::string& folder) {
        Services s;
        s.programFolder = folder;
        return s;
    }
    Game game;
};

// The two files: the values a save stores, their bytes, and how the game reads them back.
struct DataFile {
    // The functions are held as pointers so that each test runs unchanged for the settings and for
    // the scores.
    const char* name;
    std::size_t size;
    void (*change)(GameState&);
    void (*write)(Game&);
    void (*read)(Game&);
    std::string (*values)(const GameState&);
};

void NewSettings(GameState& s) {
    s.TileSetNo = 4;
    s.BackgroundNo = 17;
    s.SoundEffectsOn = 1;
    s.HoverHighlightOn = 1;
    s.MusicOn = 1;
}

// Fills the first entry of levels 1 to 12 and leaves index 0 alone. The scores run from 1001 to
// 1012, so a table stored under the wrong level would show.
void NewTables(GameState& s) {
    for (std::size_t level = 1; level < 13; ++level) {
        s.HighScores[level].Names[0] = "Winner    ";
        s.HighScores[level].Scores[0] = static_cast<std::int16_t>(1000 + level);
        s.HighScores[level].Dates[0] = "DEC 27";
    }
}

const DataFile kSettingsFile = {"CONFIG.DAT",     12,      NewSettings, WriteSettingsFile,
                                ReadSettingsFile, Settings};
const DataFile kScoresFile = {"SCORES.DAT",    2340,           NewTables,
                              WriteScoresFile, ReadScoresFile, Tables};
const DataFile kDataFiles[] = {kSettingsFile, kScoresFile};

void PrintTo(const DataFile& f, std::ostream* out) { *out << f.name; }

// What a game reads from a folder where the file is missing.
std::string MissingValues(const DataFile& file) {
    TempFolder empty;
    FolderOnlyGame g(empty.path);
    file.read(g.game);
    return file.values(g.game.state);
}

// The bytes a save of the new values writes to a fresh folder.
Bytes NewRecord(const DataFile& file) {
    TempFolder fresh;
    FolderOnlyGame g(fresh.path);
    file.change(g.game.state);
    file.write(g.game);
    return ReadBytes(fresh.path + "/" + file.name);
}

// What a game reads from a plain file of these bytes.
std::string ValuesFrom(const DataFile& file, const Bytes& bytes) {
    TempFolder plain;
    WriteBytes(plain.path + "/" + file.name, bytes);
    FolderOnlyGame g(plain.path);
    file.read(g.game);
    return file.values(g.game.state);
}

// A whole record unlike the new one, for the file as it was.
Bytes OldRecord(const DataFile& file) {
    Bytes b(file.size);
    // The letters repeat every 26 bytes: byte 2 is 'c' and byte 26 is 'a' again. A record that was
    // only partly replaced can be told from a whole one.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>('a' + i % 26);
    b[0] = 2;
    b[1] = 0;
    return b;
}

// Runs `work` in a child process, its exit code the result; a child that hangs is stopped
// by an alarm. -SIGNAL when it died of a signal.
int InChild(const std::function<int()>& work, unsigned alarmSeconds = 30) {
    // The fork keeps a hang, a crash, a lowered limit or a dropped user id away from the test
    // process. Failed expectations in the child would not reach the parent either, so the work
    // reports through its exit code, and -1000 stands for a child that could not be started or
    // waited for.
    const pid_t pid = fork();
    if (pid < 0) return -1000;
    if (pid == 0) {
        // SIGALRM kills a process that does not handle it, so a hang comes back as -SIGALRM.
        alarm(alarmSeconds);
        // _exit skips the exit handlers and stream buffers copied from the parent, which would
        // otherwise run or be flushed twice.
        _exit(work());
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1000;
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

// ---------------------------------------------------------------------------------------------
// Something other than a file in a data file's place.

enum class Thing { Fifo, Folder, Device };

struct ThingCase {
    DataFile file;
    Thing thing;
};

std::string ThingName(Thing t) {
    return t == Thing::Fifo ? "Fifo" : t == Thing::Folder ? "Folder" : "Device";
}

void PrintTo(const ThingCase& c, std::ostream* out) {
    *out << c.file.name << " " << ThingName(c.thing);
}

// The ASSERT macros return from this function only; the calling test carries on after a failure
// here.
void MakeThing(const std::string& path, Thing thing) {
    switch (thing) {
        case Thing::Fifo:
            ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
            break;
        case Thing::Folder:
            ASSERT_TRUE(fs::create_directory(path));
            break;
        // A device that gives bytes without end.
        case Thing::Device:
            // A link is used because making a device node takes root.
            fs::create_symlink("/dev/urandom", path);
            break;
    }
}

// stat follows links, so for the device it describes the target, while is_symlink looks at the
// path itself. Both are needed to tell that the link was neither replaced nor sent elsewhere.
bool StillThere(const std::string& path, Thing thing) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return false;
    switch (thing) {
        case Thing::Fifo:
            return S_ISFIFO(st.st_mode);
        case Thing::Folder:
            return S_ISDIR(st.st_mode) && fs::is_empty(path);
        case Thing::Device:
            return S_ISCHR(st.st_mode) && fs::is_symlink(path);
    }
    return false;
}

class ThingInAFilesPlace : public ::testing::TestWithParam<ThingCase> {};

TEST_P(ThingInAFilesPlace, ReadsAsAMissingFileAndIsNeverWrittenThrough) {
    const DataFile& file = GetParam().file;
    const Thing thing = GetParam().thing;
    TempFolder folder;
    const std::string path = folder.path + "/" + file.name;
    MakeThing(path, thing);
    // A reader on the FIFO sees whatever a save would push through it.
    const int reader = thing == Thing::Fifo ? open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    // Taken from an empty folder in the parent, before the child touches the thing, as the
    // yardstick for its read.
    const std::string missing = MissingValues(file);

    // Reading and saving happen in one child, as in a real session. Code 1 means the read
    // differed, and a save that blocks ends with the alarm.
    const int result = InChild([&] {
        FolderOnlyGame g(folder.path);
        file.read(g.game);
        if (file.values(g.game.state) != missing) return 1;
        file.change(g.game.state);
        file.write(g.game);
        return 0;
    });
    EXPECT_NE(result, -SIGALRM) << "the game hung on the " << ThingName(thing);
    EXPECT_EQ(result, 0) << "1: it read other values than for a missing file";
    EXPECT_TRUE(StillThere(path, thing)) << "it is as it was";
    // A save that builds a temporary file first must remove it when it finds it can't put it in
    // place.
    EXPECT_EQ(FilesIn(folder.path), std::vector<std::string>{file.name}) << "nothing beside it";
    if (reader >= 0) {
        char byte;
        // The reader has been open since before the save, so bytes pushed in by the child would
        // still wait here after it ended. With none, read gives 0 or, when it would have to block,
        // -1; both are below 1.
        EXPECT_LT(read(reader, &byte, 1), 1) << "nothing was written into the FIFO";
        close(reader);
    }
}

std::vector<ThingCase> ThingCases() {
    std::vector<ThingCase> cases;
    for (const DataFile& f : kDataFiles) {
        for (Thing t : {Thing::Fifo, Thing::Folder, Thing::Device}) cases.push_back({f, t});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DataFiles, ThingInAFilesPlace, ::testing::ValuesIn(ThingCases()),
                         [](const auto& info) {
                             // Test names may not contain a dot, so only the first six letters are
                             // kept: CONFIG.DAT with a FIFO becomes "CONFIGFifo".
                             return std::string(info.param.file.name).substr(0, 6) +
                                    ThingName(info.param.thing);
                         });

TEST(ThingInAPicturesPlace, IsNoPictureAndNeverBlocks) {
    for (Thing thing : {Thing::Fifo, Thing::Folder, Thing::Device}) {
        TempFolder folder;
        const std::string path = folder.path + "/BK1.DAT";
        MakeThing(path, thing);
        // The child returns 1 if a picture came back, so 0 covers both demands: no picture, and no
        // wait for bytes that don't come or don't end.
        const int result =
            InChild([&] { return LoadPictureFor("picBoard", path).has_value() ? 1 : 0; });
        EXPECT_EQ(result, 0) << ThingName(thing) << " (" << -SIGALRM << ": it hung)";
    }
}

// ---------------------------------------------------------------------------------------------
// Symbolic links: the save reaches the file the link names, and the link stays.

struct LinkCase {
    const char* label;
    DataFile file;
    // The link's text, given the folder of the real file.
    std::string (*target)(const std::string& elsewhere, const std::string& name);
    bool chain;  // a link to a link beside the real file
};

std::string Absolute(const std::string& elsewhere, const std::string& name) {
    return elsewhere + "/" + name;
}
// A relative link is resolved from the folder it lies in, not from the working directory. From
// base/game the text "../synced/CONFIG.DAT" leads to base/synced/CONFIG.DAT.
std::string Relative(const std::string& elsewhere, const std::string& name) {
    return "../" + fs::path(elsewhere).filename().string() + "/" + name;
}

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.file.name << " " << c.label; }

class LinkedFile : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkedFile, IsReadAndSavedThroughTheLinkWhichStays) {
    const LinkCase& c = GetParam();
    const DataFile& file = c.file;
    TempFolder base;
    const std::string game = base.path + "/game", elsewhere = base.path + "/synced";
    fs::create_directory(game);
    fs::create_directory(elsewhere);
    const std::string real = elsewhere + "/" + file.name;
    // These bytes lie past the record and must outlive the save. For the settings, 12 bytes of
    // record and 24 of tail make a file of 36, of which only the first 12 may change.
    const Bytes tail = Text("bytes of another program");
    Bytes old = OldRecord(file);
    old.insert(old.end(), tail.begin(), tail.end());
    WriteBytes(real, old);
    std::string linkText = c.target(elsewhere, file.name);
    if (c.chain) {
        // The inner link names its target without a folder, so it resolves beside itself. The path
        // is then game/CONFIG.DAT, synced/link-to-CONFIG.DAT, synced/CONFIG.DAT, and a save that
        // follows just one step would replace the middle link.
        fs::create_symlink(file.name, elsewhere + "/link-to-" + file.name);
        linkText = c.target(elsewhere, std::string("link-to-") + file.name);
    }
    const std::string link = game + "/" + file.name;
    fs::create_symlink(linkText, link);

    {
        FolderOnlyGame starting(game);
        file.read(starting.game);
        // The same bytes in a plain file give the expected values, so the check doesn't depend on
        // what the letters of the old record mean to the game.
        EXPECT_EQ(file.values(starting.game.state), ValuesFrom(file, old)) << "read through it";
    }
    FolderOnlyGame g(game);
    file.change(g.game.state);
    file.write(g.game);

    ASSERT_TRUE(fs::is_symlink(link)) << "the link was replaced by a plain file";
    // The text is compared as well, since a new link to the same file under another path would
    // pass the check above.
    EXPECT_EQ(fs::read_symlink(link).string(), linkText);
    Bytes expected = NewRecord(file);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(ReadBytes(real), expected) << "the linked file has the new record, its tail kept";
    EXPECT_EQ(FilesIn(game), std::vector<std::string>{file.name});
    // The chain has its second link in this folder, which makes two names; otherwise only the real
    // file is there.
    EXPECT_EQ(FilesIn(elsewhere).size(), c.chain ? 2u : 1u) << "no temporary file is left";
}

std::vector<LinkCase> LinkCases() {
    std::vector<LinkCase> cases;
    for (const DataFile& f : kDataFiles) {
        cases.push_back({"Absolute", f, Absolute, false});
        cases.push_back({"Relative", f, Relative, false});
        cases.push_back({"LinkToALink", f, Relative, true});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DataFiles, LinkedFile, ::testing::ValuesIn(LinkCases()),
                         [](const auto& info) {
                             return std::string(info.param.file.name).substr(0, 6) +
                                    info.param.label;
                         });

class DanglingLink : public ::testing::TestWithParam<DataFile> {};

TEST_P(DanglingLink, CreatesNothingAtStartAndTheSaveMakesItsTarget) {
    const DataFile& file = GetParam();
    TempFolder base;
    const std::string game = base.path + "/game", elsewhere = base.path + "/unplugged";
    fs::create_directory(game);
    fs::create_directory(elsewhere);
    const std::string link = game + "/" + file.name, real = elsewhere + "/" + file.name;
    fs::create_symlink(real, link);

    // The same game reads and then saves, because the two must treat the missing target
    // differently: reading leaves it missing, saving creates it.
    FolderOnlyGame g(game);
    file.read(g.game);
    EXPECT_EQ(file.values(g.game.state), MissingValues(file)) << "it reads as a missing file";
    // exists follows the link, but the real path is asked directly here, so the answer is about
    // the target alone.
    EXPECT_FALSE(fs::exists(real)) << "start-up created the link's target";

    file.change(g.game.state);
    file.write(g.game);
    ASSERT_TRUE(fs::is_symlink(link)) << "the link was replaced by a plain file";
    EXPECT_EQ(ReadBytes(real), NewRecord(file));
    EXPECT_EQ(FilesIn(elsewhere), std::vector<std::string>{file.name});

    // With the target's folder gone too the save fails and the link stays as it was.
    fs::remove(real);
    // fs::remove takes away only an empty folder, so the file had to go first.
    fs::remove(elsewhere);
    file.write(g.game);
    EXPECT_TRUE(fs::is_symlink(link));
    // A failed save must not fall back to a file in the game's folder, nor leave a temporary one
    // there.
    EXPECT_EQ(FilesIn(game), std::vector<std::string>{file.name});
}

INSTANTIATE_TEST_SUITE_P(DataFiles, DanglingLink, ::testing::ValuesIn(kDataFiles),
                         [](const auto& info) {
                             return std::string(info.param.name).substr(0, 6);
                         });

// ---------------------------------------------------------------------------------------------
// Another owner, another group, a mode of their own.

struct Ownership {
    uid_t uid;
    gid_t gid;
    mode_t mode;
};

std::string Describe(const struct stat& st) {
    char mode[8];
    // The mask drops the file-type bits and keeps at most four octal digits, so a mode of 0600
    // prints as "0600" and fits the buffer with its end mark.
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    return std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) + " " + mode;
}

// Goes through the other overload so that the expected and the found text are formed by the same
// code.
std::string Describe(const Ownership& o) {
    struct stat st {};
    st.st_uid = o.uid;
    st.st_gid = o.gid;
    st.st_mode = o.mode;
    return Describe(st);
}

// If the file is missing the fields stay zero, which reads as "0:0 0000" and matches none of the
// expected descriptions.
struct stat StatOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st;
}

TEST(OwnedFile, ASaveByRootKeepsTheOwnerGroupAndMode) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can hand a file to another user";
    // The rows change owner and group both together and apart, so a save that restores only one of
    // them fails. A file newly made by root would normally belong to root, which is why the last
    // row alone would prove little.
    const Ownership cases[] = {
        {65534, 65534, 0600},  // another player's own file
        {0, 65534, 0664},      // shared by a group
        {65534, 0, 0640},
        {0, 0, 0604},
    };
    for (const DataFile& file : kDataFiles) {
        for (const Ownership& o : cases) {
            TempFolder folder;
            const std::string path = folder.path + "/" + file.name;
            WriteBytes(path, OldRecord(file));
            ASSERT_EQ(chown(path.c_str(), o.uid, o.gid), 0);
            ASSERT_EQ(chmod(path.c_str(), o.mode), 0);
            FolderOnlyGame g(folder.path);
            file.change(g.game.state);
            file.write(g.game);
            EXPECT_EQ(Describe(StatOf(path)), Describe(o)) << file.name;
            EXPECT_EQ(ReadBytes(path), NewRecord(file)) << file.name << " " << Describe(o);
            EXPECT_EQ(FilesIn(folder.path), std::vector<std::string>{file.name});
        }
    }
}

// A player who may write the file but can't give a new one its owner: the record is written
// into the file itself, which keeps its inode, owner, group and the bytes after the record.
TEST(OwnedFile, WhenTheOwnerCantBeGivenTheFileIsWrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to set up another user's file";
    for (const DataFile& file : kDataFiles) {
        TempFolder folder;
        // The folder is open to all, so the other user could create a temporary file here. What
        // stops the usual replacement is the owner, not the folder.
        ASSERT_EQ(chmod(folder.path.c_str(), 0777), 0);
        const std::string path = folder.path + "/" + file.name;
        Bytes old = OldRecord(file);
        const Bytes tail = Text("kept");
        old.insert(old.end(), tail.begin(), tail.end());
        WriteBytes(path, old);
        ASSERT_EQ(chown(path.c_str(), 0, 65534), 0);
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
        // Putting a new file in the old one's place would change this number; writing into the
        // file keeps it.
        const ino_t inode = StatOf(path).st_ino;
        const int result = InChild([&] {
            // The group must be dropped first: once the user id is no longer root, the process may
            // not change its group. Code 100 marks a failed setup, apart from the result of the
            // save.
            if (setgid(65534) != 0 || setuid(65534) != 0) return 100;
            FolderOnlyGame g(folder.path);
            file.change(g.game.state);
            file.write(g.game);
            return 0;
        });
        ASSERT_EQ(result, 0) << file.name;
        const struct stat after = StatOf(path);
        EXPECT_EQ(after.st_ino, inode) << file.name;
        EXPECT_EQ(Describe(after), "0:65534 0666") << file.name;
        Bytes expected = NewRecord(file);
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(ReadBytes(path), expected) << file.name;
        EXPECT_EQ(FilesIn(folder.path), std::vector<std::string>{file.name});
    }
}

// ---------------------------------------------------------------------------------------------
// Temporary files that saves killed in the middle left behind.

pid_t DeadPid() {
    // The child has ended and been waited for, so its number belongs to no process. Without the
    // wait it would remain as a zombie, and a test for a living process would still find it.
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

struct LeftoverCase {
    const char* label;
    DataFile file;
    bool bySave;  // else at start
};

void PrintTo(const LeftoverCase& c, std::ostream* out) { *out << c.file.name << " " << c.label; }

class Leftovers : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(Leftovers, TheGamesOwnAreRemovedOthersStay) {
    const DataFile& file = GetParam().file;
    TempFolder folder;
    const std::string name = file.name;
    const std::string dead = std::to_string(DeadPid());
    // The name a save gives its temporary file is the data file's, then the process number, then
    // ".tmp". Only with a dead process in the middle may it be removed.
    const std::vector<std::string> leftovers = {name + "." + dead + ".tmp"};
    // Each name misses the pattern in one respect: no suffix, a process still alive, a word
    // instead of a number, something after ".tmp", or another file's name. A looser match would
    // delete one of them.
    const std::vector<std::string> others = {
        name,
        name + "." + std::to_string(getppid()) + ".tmp",  // a game saving right now
        name + ".backup.tmp",
        name + "." + dead + ".tmp.old",
        "OTHER.DAT." + dead + ".tmp",
    };
    for (const auto& n : leftovers) WriteBytes(folder.path + "/" + n, Text("half a save"));
    // The data file itself is among these, so a save adds no new name and the same list is
    // expected for both cases.
    for (const auto& n : others) WriteBytes(folder.path + "/" + n, OldRecord(file));

    FolderOnlyGame g(folder.path);
    if (GetParam().bySave) {
        file.change(g.game.state);
        file.write(g.game);
    } else {
        file.read(g.game);
    }
    // Equality checks both directions at once: the leftover is gone, and nothing else was removed
    // or added.
    std::vector<std::string> expected = others;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(folder.path), expected);
}

std::vector<LeftoverCase> LeftoverCases() {
    std::vector<LeftoverCase> cases;
    for (const DataFile& f : kDataFiles) {
        cases.push_back({"AtStart", f, false});
        cases.push_back({"AtSave", f, true});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DataFiles, Leftovers, ::testing::ValuesIn(LeftoverCases()),
                         [](const auto& info) {
                             return std::string(info.param.file.name).substr(0, 6) +
                                    info.param.label;
                         });

// ---------------------------------------------------------------------------------------------
// A file-size limit below the record: the save fails like a failed write, and the game goes on.

struct LimitCase {
    DataFile file;
    rlim_t limit;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.file.name << " " << c.limit; }

class FileSizeLimit : public ::testing::TestWithParam<LimitCase> {};

// Not 0, so a child that ends early with an ordinary success code is not taken for one that got
// through.
constexpr int kWentOn = 7;

TEST_P(FileSizeLimit, TheSaveFailsAndTheGameGoesOn) {
    const DataFile& file = GetParam().file;
    TempFolder folder;
    const std::string path = folder.path + "/" + file.name;
    const Bytes old = OldRecord(file);
    WriteBytes(path, old);
    const int result = InChild([&] {
        // An ignored signal is inherited through fork and would hide the problem. With the default
        // action, writing past the limit kills the process unless the game itself guards against
        // it.
        signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard one stays, so the process can raise the soft
        // limit again further down without being root.
        limit.rlim_cur = GetParam().limit;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 100;
        FolderOnlyGame g(folder.path);
        file.change(g.game.state);
        file.write(g.game);
        // The values stay in memory; a later save, the limit lifted, stores them.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
        // The old record must be whole after the failed save, so a save that truncates the file
        // before it writes would end here with code 1.
        if (ReadBytes(path) != old) return 1;
        file.write(g.game);
        // The second save does not set the values again, so it also shows that the failure left
        // them in memory.
        return ReadBytes(path) == NewRecord(file) ? kWentOn : 2;
    });
    EXPECT_NE(result, -SIGXFSZ) << "the limit killed the game in the middle of the save";
    EXPECT_EQ(result, kWentOn) << "1: the old file was touched, 2: the later save failed";
    EXPECT_EQ(FilesIn(folder.path), std::vector<std::string>{file.name});
}

// The limits lie below the record sizes of 12 and 2340: nothing at all, a start, half of the
// scores at 1170, and one byte short at 11 and 2339. The last kind catches a save that doesn't
// check its final write.
const LimitCase kLimits[] = {
    {kSettingsFile, 0}, {kSettingsFile, 1},  {kSettingsFile, 11}, {kScoresFile, 0},
    {kScoresFile, 12},  {kScoresFile, 1170}, {kScoresFile, 2339},
};

INSTANTIATE_TEST_SUITE_P(DataFiles, FileSizeLimit, ::testing::ValuesIn(kLimits),
                         [](const auto& info) {
                             return std::string(info.param.file.name).substr(0, 6) +
                                    std::to_string(info.param.limit);
                         });

// ---------------------------------------------------------------------------------------------
// A huge sparse file: the bytes past the record are kept without being held in memory, and the
// holes stay holes. A picture file that size is refused unread.

constexpr off_t kHuge = off_t{3} << 30;

// Address space for the child: what it has now and a little more, far less than the file.
bool LimitAddressSpace(std::uintmax_t extraBytes) {
    std::ifstream statm("/proc/self/statm");
    std::uintmax_t pages = 0;
    // The first number in statm is the whole address space in pages. With 10000 pages of 4096
    // bytes and 256 MiB extra, the limit becomes 40960000 + 268435456 = 309395456 bytes.
    if (!(statm >> pages)) return false;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(
        pages * static_cast<std::uintmax_t>(sysconf(_SC_PAGESIZE)) + extraBytes);
    // The hard limit is lowered too, and an ordinary process can't raise it again, so this belongs
    // in a child only.
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

void PutAt(const std::string& path, off_t at, const Bytes& bytes) {
    // Opened without truncation, so the write changes only its own bytes and leaves the holes
    // around them.
    const int fd = open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), at), static_cast<ssize_t>(bytes.size()));
    close(fd);
}

Bytes GetAt(const std::string& path, off_t at, std::size_t size) {
    Bytes bytes(size);
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return {};
    const ssize_t n = pread(fd, bytes.data(), size, at);
    close(fd);
    // Cut to what was really read, so a file that ends too early gives a shorter result and fails
    // the comparison.
    bytes.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return bytes;
}

TEST(HugeFile, TheSaveKeepsItsTailInBoundedMemoryAndItsHoles) {
    for (const DataFile& file : kDataFiles) {
        TempFolder folder;
        const std::string path = folder.path + "/" + file.name;
        WriteBytes(path, OldRecord(file));
        // Growing the file writes no data: on a file system with sparse files the 3 GiB take up
        // hardly any blocks.
        fs::resize_file(path, static_cast<std::uintmax_t>(kHuge));
        const Bytes middle = Text("data between holes"), end = Text("the very end");
        PutAt(path, kHuge / 2, middle);
        PutAt(path, kHuge - static_cast<off_t>(end.size()), end);
        // Counted after both pieces are written, so it covers the record, the middle and the end.
        const auto blocksBefore = StatOf(path).st_blocks;

        const int result = InChild([&] {
            // 256 MiB is a twelfth of the file's 3 GiB, so a save that loads or maps the whole
            // tail at once fails here.
            if (!LimitAddressSpace(std::uintmax_t{256} << 20)) return 100;
            FolderOnlyGame g(folder.path);
            file.change(g.game.state);
            file.write(g.game);
            return 0;
        });
        ASSERT_EQ(result, 0) << file.name << ": the save died under the address-space limit";
        EXPECT_EQ(fs::file_size(path), static_cast<std::uintmax_t>(kHuge));
        EXPECT_EQ(GetAt(path, 0, file.size), NewRecord(file)) << file.name;
        EXPECT_EQ(GetAt(path, kHuge / 2, middle.size()), middle) << file.name;
        EXPECT_EQ(GetAt(path, kHuge - static_cast<off_t>(end.size()), end.size()), end);
        // A quarter of the way in, at 768 MiB, lies between the record and the middle piece, where
        // nothing was written.
        EXPECT_EQ(GetAt(path, kHuge / 4, 4), Bytes(4, 0)) << "a hole reads as zeros";
        // st_blocks counts units of 512 bytes, so 64 of them allow 32 KiB for differences in
        // layout. Writing out the holes would take about six million.
        EXPECT_LE(StatOf(path).st_blocks, blocksBefore + 64) << "the holes were filled in";
        EXPECT_EQ(FilesIn(folder.path), std::vector<std::string>{file.name});
    }
}

TEST(HugeFile, APictureFileThatSizeIsRefusedUnread) {
    TempFolder folder;
    const std::string path = folder.path + "/BK2.DAT";
    // The file starts with the PNG signature, so it can't be turned down just because its first
    // bytes are wrong.
    WriteBytes(path, Text("\x89PNG\r\n\x1a\n"));
    fs::resize_file(path, static_cast<std::uintmax_t>(kHuge));
    const int result = InChild([&] {
        if (!LimitAddressSpace(std::uintmax_t{256} << 20)) return 100;
        // Code 1 means it was taken for a picture and 100 that the limit could not be set; a child
        // killed by a signal gives a negative number.
        return LoadPictureFor("picBoard", path).has_value() ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "it died reading the file, or took it for a picture";
}

}  // namespace
}  // namespace kestrune::testing
