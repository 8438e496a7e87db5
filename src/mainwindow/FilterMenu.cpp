#include "mainwindow/FilterMenu.h"

#include "command/EncodeFunctions.h"
#include "command/FilterCatalogue.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WindowCalls.h"
#include "model/Capabilities.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "services/ListDisplay.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace Functions {

namespace {

// The sharpening offered after a stabilisation filter, which can soften the picture.
constexpr const char *kStabilisationUnsharp = "Unsharpenlumamsizex=5;Unsharpenlumamsizey=5;UnsharpenLumaAmount=80;"
                                              "UnsharpenChromamsizex=3;UnsharpenChromamsizey=3;UnsharpenChromaAmount=40";

const QString kVideoSubmenu = QStringLiteral("Add Video Filter");
const QString kAudioSubmenu = QStringLiteral("Add Audio Filter");

batchObject *selectedItem()
{
    const qint64 index = Properties::selectedBatch;
    if (index < 0 || index >= Properties::batchList.size())
        return nullptr;
    return Properties::batchList.at(index).get();
}

// The menu's kinds of one stream, in submenu order.
std::vector<const FilterCatalogue::FilterKind *> menuKinds(FilterCatalogue::Stream stream)
{
    std::vector<const FilterCatalogue::FilterKind *> out;
    for (const FilterCatalogue::FilterKind &kind : FilterCatalogue::kinds())
        if (kind.menu.text && kind.stream == stream)
            out.push_back(&kind);
    std::sort(out.begin(), out.end(), [](auto a, auto b) { return a->menu.place < b->menu.place; });
    return out;
}

FilterObject &appendFilter(batchObject &item, const FilterCatalogue::FilterKind &kind)
{
    auto record = std::make_shared<FilterObject>();
    record->filterType = QString::fromUtf8(kind.name);
    item.EncodeFilterObjects.append(record);
    FilterCatalogue::applyStartingValues(kind, item, *record);
    return *record;
}

// Whether the user takes the sharpening filter after a stabilisation filter.
bool offerUnsharp()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Morvane"),
                    QStringLiteral("The use of the (un)sharp filter is recommended."));
    box.setObjectName(QStringLiteral("AddUnsharpQuestion"));
    box.setInformativeText(QStringLiteral("The video stabilization filter can introduce soft blurness.\n"
                                          "The use of the (un)sharp filter can help reducing this."));
    QPushButton *add = box.addButton(QStringLiteral("Add (Un)sharp filter"), QMessageBox::AcceptRole);
    QPushButton *skip = box.addButton(QStringLiteral("Do not add"), QMessageBox::RejectRole);
    box.setDefaultButton(add);
    box.setEscapeButton(skip);
    box.exec();
    return box.clickedButton() == add;
}

} // namespace

bool checkPassThruForVideoFilter(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index))
        return false;
    const batchObject &item = *Properties::batchList.at(index);
    if (item.EncodeVideoStreamsObjects.isEmpty() || !item.EncodeVideoStreamsObjects.at(0)
        || item.EncodeVideoStreamsObjects.at(0)->codec.compare(QLatin1String("PassThru"), Qt::CaseInsensitive) != 0)
        return false;
    EncodeFunctions::showAlert(
        QStringLiteral("Video Passthru is enabled.\n\nVideo filters do not work when video passthru is enabled."));
    return true;
}

bool checkIfAlreadyAdded(const QString &name, bool showMessage)
{
    if (name.compare(QLatin1String("Draw Text"), Qt::CaseInsensitive) == 0)
        return false;
    const batchObject *item = selectedItem();
    if (!item)
        return false;
    bool found = false;
    if (name.compare(QLatin1String("Video"), Qt::CaseInsensitive) == 0)
        found = !item->EncodeVideoStreamsObjects.isEmpty();
    else if (name.compare(QLatin1String("Chapters"), Qt::CaseInsensitive) == 0)
        found = !item->EncodeChaptersObjects.isEmpty();
    else if (name.compare(QLatin1String("Metadata"), Qt::CaseInsensitive) == 0)
        found = !item->EncodeMetadataObjects.isEmpty();
    else
        for (const SettingsRowText &row : settingsRows(*item))
            found = found || row.label.contains(name, Qt::CaseInsensitive);
    if (found && showMessage)
        EncodeFunctions::showAlert(name + QStringLiteral(" is already added."));
    return found;
}

bool addFilterFromMenu(const QString &menuText)
{
    batchObject *item = selectedItem();
    if (!item)
        return false;
    const FilterCatalogue::FilterKind *kind = nullptr;
    for (const FilterCatalogue::FilterKind &row : FilterCatalogue::kinds())
        if (row.menu.text && menuText.compare(QLatin1String(row.menu.text), Qt::CaseInsensitive) == 0)
            kind = &row;
    if (!kind)
        return false;
    const QString name = QString::fromUtf8(kind->name);
    if (kind->menu.passthruGuard && checkPassThruForVideoFilter(Properties::selectedBatch))
        return false;
    const bool stabilisation = name == QLatin1String("Video Stabilization");
    if (stabilisation)
        Capabilities::refresh();
    if (stabilisation && !Properties::LibVidStabAvailable) {
        EncodeFunctions::showAlert(QStringLiteral("The installed FFmpeg binary is not compiled with libvidstab\n\n"
                                                  "libvidstab is needed for the Video Stabilization video filter.\n"
                                                  "Please install a FFmpeg binary with libvidstab enabled."));
        return false;
    }
    if (checkIfAlreadyAdded(name, true))
        return false;
    appendFilter(*item, *kind);
    if (stabilisation && offerUnsharp()) {
        // The offered filter skips both guards, so a second one may join an earlier one.
        auto unsharp = std::make_shared<FilterObject>();
        unsharp->filterType = QStringLiteral("(Un)Sharpen");
        FilterCatalogue::writeFields(*unsharp, kStabilisationUnsharp);
        item->EncodeFilterObjects.append(unsharp);
    }
    WindowCalls::populateSettingsListbox();
    return true;
}

void showMenu(qint64, qint64)
{
    if (!selectedItem())
        return;
    MainWindow *w = MainWindow::instance();
    QMenu menu(w);
    menu.setObjectName(QStringLiteral("FilterMenu"));
    menu.addSeparator();
    QMenu *video = menu.addMenu(kVideoSubmenu);
    for (const auto *kind : menuKinds(FilterCatalogue::Stream::Video))
        video->addAction(QString::fromUtf8(kind->menu.text));
    menu.addSeparator();
    QMenu *audio = menu.addMenu(kAudioSubmenu);
    for (const auto *kind : menuKinds(FilterCatalogue::Stream::Audio))
        audio->addAction(QString::fromUtf8(kind->menu.text));
    // At the add-filter button's left edge, just below the top of the button row.
    const QAction *chosen = menu.exec(w->AddButtonSettings4->mapToGlobal(QPoint(0, 10)));
    if (chosen)
        addFilterFromMenu(chosen->text());
}

} // namespace Functions
