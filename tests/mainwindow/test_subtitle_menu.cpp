#include "engine/JobStarters.h"
#include "mainwindow/SubtitleMenu.h"
#include "prefs/WindowPreferences.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

namespace {

class SubtitleMenu : public WindowTest
{
protected:
    // Picks entry in the next menu (nothing: closes it) and returns its entries;
    // the text of a refusal box that follows lands in refusal.
    QStringList choose(const QString &entry, QString *refusal = nullptr)
    {
        QStringList entries;
        onNextModal([&, entry, refusal](QWidget *popup) {
            auto *menu = qobject_cast<QMenu *>(popup);
            ASSERT_NE(menu, nullptr);
            for (QAction *a : menu->actions())
                entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
            for (QAction *a : menu->actions())
                if (a->text() == entry)
                    menu->setActiveAction(a);
            QKeyEvent key(QEvent::KeyPress, entry.isEmpty() ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &key);
            if (refusal)
                onNextModal([refusal](QWidget *box) {
                    if (auto *message = qobject_cast<QMessageBox *>(box)) {
                        *refusal = message->text();
                        message->accept();
                    }
                });
        });
        Functions::showMenuSubtitles(0, 0);
        return entries;
    }

    std::shared_ptr<batchObject> item;
    void SetUp() override
    {
        WindowTest::SetUp();
        addItems(1);
        item = Properties::batchList.at(0);
        Properties::selectedBatch = 0;
        WindowPreferences::instance()->PrefSubsCharsetEncoding->setCurrentIndex(2);
        charset = WindowPreferences::instance()->PrefSubsCharsetEncoding->currentText();
    }
    QString charset;
};

TEST_F(SubtitleMenu, AddsHardOrSoftEntriesWithThePreferredCharset)
{
    EXPECT_EQ(choose(QString()), (QStringList{"Hard Subtitles", "Soft Subtitles", "-"}));
    EXPECT_TRUE(item->EncodeSubtitleObjects.isEmpty());

    choose("Soft Subtitles");
    choose("Soft Subtitles");
    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 2);
    EXPECT_EQ(item->EncodeSubtitleObjects[1]->Type, "Soft");
    EXPECT_EQ(item->EncodeSubtitleObjects[1]->ExternalSubtitleCharEncoding, charset);

    item->EncodeSubtitleObjects.clear();
    choose("Hard Subtitles");
    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 1);
    EXPECT_EQ(item->EncodeSubtitleObjects[0]->Type, "Hard");
    EXPECT_TRUE(item->EncodeSubtitleObjects[0]->HardburningUseExternalFile);
    EXPECT_EQ(item->EncodeSubtitleObjects[0]->CharsetEncoding, charset);
}

TEST_F(SubtitleMenu, RefusesMixturesWithTheirMessages)
{
    const QString mixing = "\n\nMixing soft subtitles and hardburn subtitles is not adviced.";
    QString refusal;
    choose("Soft Subtitles");
    choose("Hard Subtitles", &refusal);
    EXPECT_EQ(refusal, "There is already a soft subtitle." + mixing);
    EXPECT_EQ(item->EncodeSubtitleObjects.size(), 1);

    // Both kinds present (a preset can bring them): the hard entry speaks first.
    auto hard = std::make_shared<SubtitleObject>();
    hard->Type = "hard";
    item->EncodeSubtitleObjects.append(hard);
    refusal.clear();
    choose("Hard Subtitles", &refusal);
    EXPECT_EQ(refusal, "There is already a hardburning subtitle.");
    refusal.clear();
    choose("Soft Subtitles", &refusal);
    EXPECT_EQ(refusal, "There is already a hardburning subtitle." + mixing);
    EXPECT_EQ(item->EncodeSubtitleObjects.size(), 2);
}

TEST_F(SubtitleMenu, NoMenuWithoutASelectionOrWhileConverting)
{
    Properties::selectedBatch = -1;
    Functions::showMenuSubtitles(0, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The button reaches the menu through the neighbour entry, not while converting.
    const JobStarters::StarterHooks starters = JobStarters::hooks(); // wiring fills these too
    Neighbours::installProgramRoutines();
    Properties::selectedBatch = 0;
    item->IsConverting = true;
    Neighbours::settingsButtonAction("AddButtonSettings3");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    item->IsConverting = false;
    QStringList entries;
    onNextModal([&](QWidget *popup) {
        entries << popup->objectName();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &key);
    });
    Neighbours::settingsButtonAction("AddButtonSettings3");
    EXPECT_EQ(entries, QStringList{"SubtitleMenu"});
    JobStarters::hooks() = starters;
}

} // namespace
