#include "mainwindow/SubtitleMenu.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/WindowCalls.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "prefs/WindowPreferences.h"

#include <QComboBox>
#include <QMenu>
#include <QMessageBox>

namespace Functions {

namespace {

const QString kHard = QStringLiteral("Hard Subtitles");
const QString kSoft = QStringLiteral("Soft Subtitles");
const QString kMixing = QStringLiteral("\n\nMixing soft subtitles and hardburn subtitles is not adviced.");

bool hasEntry(const batchObject &item, const QString &type)
{
    for (const SubtitleRef &entry : item.EncodeSubtitleObjects)
        if (entry && entry->Type.compare(type, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QString addSubtitleEntry(batchObject &item, const QString &choice, const QString &charset)
{
    const bool hard = choice == kHard;
    if (!hard && choice != kSoft)
        return {};
    if (hasEntry(item, QStringLiteral("Hard")))
        return QStringLiteral("There is already a hardburning subtitle.") + (hard ? QString() : kMixing);
    if (hard && hasEntry(item, QStringLiteral("Soft")))
        return QStringLiteral("There is already a soft subtitle.") + kMixing;
    auto entry = std::make_shared<SubtitleObject>();
    if (hard) {
        entry->Type = QStringLiteral("Hard");
        entry->HardburningUseExternalFile = true;
        entry->CharsetEncoding = charset;
    } else {
        entry->Type = QStringLiteral("Soft");
        entry->ExternalSubtitleCharEncoding = charset;
    }
    item.EncodeSubtitleObjects.append(entry);
    return {};
}

void showMenuSubtitles(qint64, qint64)
{
    const qint64 index = Properties::selectedBatch;
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index))
        return;
    MainWindow *w = MainWindow::instance();
    QMenu menu(w);
    menu.setObjectName(QStringLiteral("SubtitleMenu"));
    menu.addAction(kHard);
    menu.addAction(kSoft);
    menu.addSeparator();
    const QAction *chosen = menu.exec(w->PagePanel2->mapToGlobal(QPoint(80, 10)));
    if (!chosen)
        return;
    // The item may have gone while the menu was open.
    if (index >= Properties::batchList.size() || !Properties::batchList.at(index))
        return;
    const QString charset = WindowPreferences::instance()->PrefSubsCharsetEncoding->currentText();
    const QString refusal = addSubtitleEntry(*Properties::batchList.at(index), chosen->text(), charset);
    if (!refusal.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Morvane"), refusal, QMessageBox::Ok, w);
        box.setObjectName(QStringLiteral("SubtitleMenuRefusal"));
        box.exec();
        return;
    }
    WindowCalls::populateSettingsListbox();
}

} // namespace Functions
