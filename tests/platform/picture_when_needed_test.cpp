// Pictures decoded when first needed: nothing is decoded for a screen nobody opens, and what is
// shown is what an immediate picture would have shown.
#include <optional>
#include <string>

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

constexpr Rgb kBuiltIn = 0x204060, kFile = 0xA0C0E0;

// A hidden screen sized by its picture, over a shown frame; the build's pictures are counted.
struct WhenNeeded : ::testing::Test {
    WhenNeeded()
        : t({Row(ControlKind::Surface, "picFrame", "", 0, 0, 200, 150),
             [] {
                 ControlDesign screen =
                     Row(ControlKind::Surface, "picScreen", "picFrame", 10, 10, 60, 40);
                 screen.visible = false;
                 screen.autoSize = true;
                 screen.picture = "screen";
                 return screen;
             }()},
            96, true,
            [this](std::string_view) {
                ++builtInMade;
                return SolidPicture(60, 40, kBuiltIn);
            }),
          screen(t.Get<Surface>("picScreen")) {}

    // A file's picture, or a failure, counting its decodes.
    Surface::PictureDecoder File(bool decodes, int width = 60, int height = 40) {
        return [this, decodes, width, height]() -> std::optional<Picture> {
            ++fileDecoded;
            if (!decodes) return std::nullopt;
            return SolidPicture(width, height, kFile);
        };
    }

    int builtInMade = 0;
    int fileDecoded = 0;
    TestWindow t;
    Surface& screen;
};

TEST_F(WhenNeeded, AHiddenScreensFileIsDecodedOnlyWhenShownOrRead) {
    const double unitsPerPixel = screen.Width() / 60;
    screen.SetPictureWhenNeeded(70, 50, File(true, 70, 50));
    t.system.DoEvents();
    EXPECT_EQ(fileDecoded, 0) << "a hidden screen is not painted";
    EXPECT_TRUE(screen.PicturePending());
    EXPECT_EQ(screen.Width(), 70 * unitsPerPixel) << "sized by the promised picture, undecoded";
    EXPECT_EQ(screen.Height(), 50 * unitsPerPixel);

    screen.SetVisible(true);
    t.system.DoEvents();
    EXPECT_EQ(fileDecoded, 1);
    EXPECT_EQ(t.Pixel(40, 30), kFile);
    t.system.DoEvents();
    EXPECT_EQ(screen.GetPicture().source, "test:solid");
    EXPECT_EQ(fileDecoded, 1) << "decoded once";
}

TEST_F(WhenNeeded, AFileThatFailsWhenNeededLeavesThePictureItReplaced) {
    struct Case {
        const char* what;
        int failingFiles;  // set one after another, each over the last
    };
    for (const Case& c : {Case{"one file", 1}, Case{"two files in a row", 2}}) {
        SCOPED_TRACE(c.what);
        screen.SetPicture(SolidPicture(60, 40, kFile));  // some earlier immediate picture
        screen.SetPicture(SolidPicture(60, 40, kBuiltIn));
        for (int i = 0; i < c.failingFiles; ++i) screen.SetPictureWhenNeeded(60, 40, File(false));
        screen.SetVisible(true);
        t.system.DoEvents();
        EXPECT_EQ(t.Pixel(40, 30), kBuiltIn);
        EXPECT_FALSE(screen.PicturePending());
        screen.SetVisible(false);
    }
}

TEST_F(WhenNeeded, TheBuildsPictureIsMadeAgainAfterAnUnloadAndWhenAFileFails) {
    ASSERT_EQ(builtInMade, 1) << "a screen sized by its picture knows it from the build";
    // Unloaded, the window lets the build's pictures go; shown again, they come back the same.
    screen.SetVisible(true);
    t.system.DoEvents();
    t.window->Unload();
    EXPECT_TRUE(screen.PicturePending());
    t.window->Show();
    t.system.DoEvents();
    EXPECT_EQ(t.Pixel(40, 30), kBuiltIn);
    EXPECT_EQ(builtInMade, 2);

    screen.SetPictureWhenNeeded(60, 40, File(false));
    ASSERT_FALSE(screen.GetPicture().Empty());
    EXPECT_EQ(screen.GetPicture().image->At(0, 0) & 0xFFFFFFu, kBuiltIn);
    EXPECT_EQ(builtInMade, 3) << "made again, its pixels having gone with the file's promise";
}

TEST_F(WhenNeeded, AnImmediatePictureCancelsAPendingOne) {
    screen.SetPictureWhenNeeded(60, 40, File(true));
    screen.SetPicture(SolidPicture(60, 40, kBuiltIn));
    screen.SetVisible(true);
    t.system.DoEvents();
    EXPECT_EQ(t.Pixel(40, 30), kBuiltIn);
    EXPECT_EQ(fileDecoded, 0);
}

}  // namespace
}  // namespace kestrune::platform::testing
