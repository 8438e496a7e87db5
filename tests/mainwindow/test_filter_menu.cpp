#include "command/EncodeFunctions.h"
#include "command/FilterCatalogue.h"
#include "mainwindow/FilterMenu.h"
#include "services/ListDisplay.h"
#include "window_fixture.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

class FilterMenu : public WindowTest
{
protected:
    std::shared_ptr<batchObject> item;
    QStringList alerts;

    void SetUp() override
    {
        WindowTest::SetUp();
        addItems(1);
        item = Properties::batchList.at(0);
        Properties::selectedBatch = 0;
        Properties::LibVidStabAvailable = true;
        item->VideoResolution = "720X576";
        item->VideoFPS = "25 fps";
        auto video = std::make_shared<VideoObject>();
        video->codec = "H264";
        video->fps = "Original";
        video->PixelFormat = "YUV444P";
        item->EncodeVideoStreamsObjects = {video};
        EncodeFunctions::alertHook = [this](const QString &text) { alerts << text; };
    }
    void TearDown() override
    {
        EncodeFunctions::alertHook = nullptr;
        Properties::LibVidStabAvailable = false;
        WindowTest::TearDown();
    }

    QStringList kinds() const
    {
        QStringList out;
        for (const auto &f : item->EncodeFilterObjects)
            out << f->filterType;
        return out;
    }
    static void press(QWidget *menu, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &event);
    }
    // Answers the stabilisation question with the button captioned answer,
    // or Escape when answer is empty.
    void answerNextQuestion(const QString &answer)
    {
        onNextModal([answer](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->objectName(), "AddUnsharpQuestion");
            EXPECT_EQ(box->defaultButton()->text(), "Add (Un)sharp filter");
            if (answer.isEmpty())
                press(box, Qt::Key_Escape);
            for (QAbstractButton *b : box->buttons())
                if (b->text() == answer)
                    b->click();
        });
    }
};

TEST_F(FilterMenu, MenuOffersBothSubmenusAndAddsTheChosenKind)
{
    QStringList top;
    QStringList video;
    QStringList audio;
    onNextModal([&](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        ASSERT_NE(menu, nullptr);
        QAction *videoMenu = nullptr;
        for (QAction *a : menu->actions()) {
            top << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->menu())
                (a->text() == "Add Video Filter" ? video : audio) = [&] {
                    QStringList texts;
                    for (QAction *k : a->menu()->actions())
                        texts << k->text();
                    return texts;
                }();
            if (a->text() == "Add Video Filter")
                videoMenu = a;
        }
        ASSERT_NE(videoMenu, nullptr);
        menu->setActiveAction(videoMenu);
        press(menu, Qt::Key_Right);
        onNextModal([](QWidget *sub) {
            auto *submenu = qobject_cast<QMenu *>(sub);
            ASSERT_NE(submenu, nullptr);
            for (QAction *a : submenu->actions())
                if (a->text() == "Cropping")
                    submenu->setActiveAction(a);
            press(submenu, Qt::Key_Return);
        });
    });
    Functions::showMenu(0, 0);
    EXPECT_EQ(top, (QStringList{"-", "Add Video Filter", "-", "Add Audio Filter"}));
    ASSERT_EQ(video.size(), 45);
    EXPECT_EQ(video.first(), "3D Denoise");
    EXPECT_EQ(video.at(1), "Adapt Temp Averaging Denoiser");
    EXPECT_EQ(video.last(), "Yadif");
    EXPECT_EQ(audio, (QStringList{"Adjust Volume", "Audio Fade-In Fade-Out", "Audio Tempo", "Audio Reverse",
                                  "Bauer stereo to binaural", "Dynamic Normalizer", "Earwax", "Resample"}));
    EXPECT_EQ(kinds(), QStringList{"Cropping"});

    // Dismissed: nothing changes.
    onNextModal([](QWidget *popup) { press(popup, Qt::Key_Escape); });
    Functions::showMenu(0, 0);
    EXPECT_EQ(kinds(), QStringList{"Cropping"});

    // No selection: no menu at all.
    Properties::selectedBatch = -1;
    Functions::showMenu(0, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(Functions::addFilterFromMenu("Yadif"));
    EXPECT_EQ(kinds(), QStringList{"Cropping"});
}

// Every offered item adds its kind with starting values its record has.
TEST_F(FilterMenu, EveryItemAddsItsKindWithItsStartingValues)
{
    int offered = 0;
    for (const FilterCatalogue::FilterKind &kind : FilterCatalogue::kinds()) {
        for (const QString &pair : QString(kind.menu.starting).split(';', Qt::SkipEmptyParts))
            EXPECT_NE(findField<FilterObject>(pair.section('=', 0, 0)), nullptr) << kind.name << " " << pair.toStdString();
        if (!kind.menu.text)
            continue;
        ++offered;
        item->EncodeFilterObjects.clear();
        if (QLatin1String(kind.name) == QLatin1String("Video Stabilization"))
            answerNextQuestion("Do not add");
        EXPECT_TRUE(Functions::addFilterFromMenu(kind.menu.text)) << kind.name;
        EXPECT_EQ(kinds(), QStringList{kind.name});
        EXPECT_EQ(Functions::settingsRows(*item).last().label, QStringLiteral(" ") + kind.name);
    }
    EXPECT_EQ(offered, 53);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();

    const auto added = [&](const char *text) -> FilterObject & {
        item->EncodeFilterObjects.clear();
        Functions::addFilterFromMenu(text);
        return *item->EncodeFilterObjects.last();
    };
    EXPECT_EQ(added("Scale").ScaleWidth, 720);
    EXPECT_EQ(added("Scale").ScaleHeight, 576);
    EXPECT_EQ(added("Frame Rate (by Interpolating)").FramerateFPS, "25");
    item->EncodeVideoStreamsObjects[0]->fps = "29.97";
    EXPECT_EQ(added("Frame Rate (by Interpolating)").FramerateFPS, "29.97");
    EXPECT_EQ(added("Frame Rate (by Interpolating)").FramerateInterpEnd, 240);
    EXPECT_EQ(added("Set PTS").SetPTSValue, "0.25*PTS [Time lapse x4]");
    EXPECT_EQ(added("Resample").AResampleAsync, "0 (no compensation is applied)");
    EXPECT_EQ(added("Deshake").DeShakeWidth, "-1");
    EXPECT_EQ(added("Enhanced LBG").elbgSeed, -1);
    EXPECT_TRUE(added("Dynamic Normalizer").DynaudnormN);
    EXPECT_FALSE(added("Dynamic Normalizer").DynaudnormB);
    EXPECT_EQ(added("Adapt Temp Averaging Denoiser").filterType, "Ad.Temp.Averaging Denoiser");
    EXPECT_EQ(added("Draw Text").DrawTextText, "Type here your text");
    item->EncodeVideoStreamsObjects[0]->PixelFormat = "YUV444P";
    added("Vignette");
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->PixelFormat, "YUV444P");
    added("Edge Detect");
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->PixelFormat, "YUV420P");
    item->VideoResolution = "";
    EXPECT_EQ(added("Scale").ScaleWidth, 0);
}

TEST_F(FilterMenu, GuardsRefuseWithTheirMessages)
{
    EXPECT_TRUE(Functions::addFilterFromMenu("Cropping"));
    EXPECT_FALSE(Functions::addFilterFromMenu("Cropping"));
    EXPECT_EQ(alerts, QStringList{"Cropping is already added."});
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(Functions::addFilterFromMenu("Draw Text"));
    EXPECT_EQ(kinds(), (QStringList{"Cropping", "Draw Text", "Draw Text", "Draw Text"}));

    auto detelecine = std::make_shared<FilterObject>();
    detelecine->filterType = "Detelecine";
    item->EncodeFilterObjects = {detelecine};
    alerts.clear();
    EXPECT_FALSE(Functions::addFilterFromMenu("Telecine"));
    EXPECT_EQ(alerts, QStringList{"Telecine is already added."});

    // A " Video Reverse" row is no video record; a video record is.
    EXPECT_TRUE(Functions::addFilterFromMenu("Video Reverse"));
    EXPECT_TRUE(Functions::checkIfAlreadyAdded("Video", false));
    item->EncodeVideoStreamsObjects.clear();
    EXPECT_FALSE(Functions::checkIfAlreadyAdded("Video", true));
    EXPECT_FALSE(Functions::checkIfAlreadyAdded("Chapters", true));

    // Without a video record nothing is passed through: guarded kinds are added.
    EXPECT_TRUE(Functions::addFilterFromMenu("Color Balance"));

    item->EncodeFilterObjects.clear();
    item->EncodeVideoStreamsObjects = {std::make_shared<VideoObject>()};
    item->EncodeVideoStreamsObjects[0]->codec = "passthru";
    alerts.clear();
    EXPECT_FALSE(Functions::addFilterFromMenu("Cropping"));
    EXPECT_EQ(alerts, QStringList{"Video Passthru is enabled.\n\nVideo filters do not work when video passthru is "
                                  "enabled."});
    for (const char *kind : {"Time Cutter", "Video Reverse", "Adapt Temp Averaging Denoiser", "Audio Tempo"})
        EXPECT_TRUE(Functions::addFilterFromMenu(kind)) << kind;
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_FALSE(Functions::addFilterFromMenu("Add Video Filter"));
}

TEST_F(FilterMenu, StabilisationNeedsTheLibraryAndOffersSharpening)
{
    // Without an executable to ask, the flag stands as it is.
    const FileRef debian = Properties::FFmpegPath.get();
    Properties::FFmpegPath = FileRef();
    Properties::LibVidStabAvailable = false;
    EXPECT_FALSE(Functions::addFilterFromMenu("Video Stabilization"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].startsWith("The installed FFmpeg binary is not compiled with libvidstab\n\n"));
    EXPECT_TRUE(kinds().isEmpty());

    // Debian's ffmpeg has the library: the menu asks the active executable
    // itself, however the file was added.
    Properties::FFmpegPath = debian;
    answerNextQuestion("Add (Un)sharp filter");
    EXPECT_TRUE(Functions::addFilterFromMenu("Video Stabilization"));
    ASSERT_EQ(kinds(), (QStringList{"Video Stabilization", "(Un)Sharpen"}));
    const FilterObject &sharpen = *item->EncodeFilterObjects[1];
    EXPECT_EQ(sharpen.UnsharpenLumaAmount, 80);
    EXPECT_EQ(sharpen.UnsharpenChromamsizex, 3);
    EXPECT_EQ(sharpen.UnsharpenChromaAmount, 40);
    EXPECT_EQ(item->EncodeFilterObjects[0]->VidStabZoom, 100);
    EXPECT_EQ(item->EncodeFilterObjects[0]->VidStabMaxshift, -1);

    // Already there: the library passes, the guard refuses, no question.
    alerts.clear();
    EXPECT_FALSE(Functions::addFilterFromMenu("Video Stabilization"));
    EXPECT_EQ(alerts, QStringList{"Video Stabilization is already added."});

    item->EncodeFilterObjects.clear();
    answerNextQuestion(QString()); // Escape declines
    EXPECT_TRUE(Functions::addFilterFromMenu("Video Stabilization"));
    EXPECT_EQ(kinds(), QStringList{"Video Stabilization"});
}

} // namespace
