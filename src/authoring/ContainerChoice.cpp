#include "authoring/ContainerChoice.h"

#include "engine/JobStarters.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "mainwindow/WindowCalls.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FlagScope.h"
#include "platform/Hooks.h"
#include "presets/Presets.h"

#include <QCheckBox>
#include <QFileInfo>

#include <array>

namespace ContainerChoice {

namespace {

constexpr std::array<Row, 17> kRows{{
    {"mp4", "MP4", "MP4 Container [.mp4]", nullptr},
    {"m4v", "MP4", "MP4 Container [.mp4]", nullptr},
    {"mov", "MOV", "MOV Container [.mov]", nullptr},
    {"mkv", "MKV", "Matroska Container [.mkv]", nullptr},
    {"avi", "AVI", "AVI Container [.avi]", nullptr},
    {"mpg", "MPEG", "MPEG Container [.mpg]", nullptr},
    {"ts", "MPEG TS", "MPEG TS Container [.ts]", nullptr},
    {"ps", "MPEG PS", "MPEG PS Container [.ps]", nullptr},
    {"m2ts", "AVCHD", "AVCHD Container [.m2ts]", nullptr},
    {"vob", "VOB", "VOB Container [.vob]", nullptr},
    {"mxf", "MXF", "MXF Container [.mxf]", nullptr},
    {"webm", "WEBM", "WEBM Container [.webm]", nullptr},
    {"gxf", "GXF", "GXF Container [.gxf]", nullptr},
    {"flv", "FLV", "FLV Container [.flv]", nullptr},
    {"asf", "ASF", "ASF Container [.asf]", nullptr},
    {"dvr-ms", "ASF", "ASF Container [.asf]", ".dvr-ms"},
    {"wmv", "ASF", "ASF Container [.asf]", ".wmv"},
}};

bool same(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

void setWindow(const QString &container)
{
    const FlagScope loading(Properties::dontChange);
    Hooks::call(Neighbours::setWindow, container, qint64(0));
}

} // namespace

const Row *rowFor(const QString &extension)
{
    for (const Row &row : kRows)
        if (same(extension, row.extension))
            return &row;
    return nullptr;
}

bool alreadyUses(const batchObject &item, const Row &row)
{
    return same(item.EncodeContainer, row.container)
        && (!row.outputExtension || same(item.EncodeFileExtension, row.outputExtension));
}

} // namespace ContainerChoice

bool Functions::checkContainerSettings()
{
    MainWindow *w = MainWindow::instance();
    const auto *box = w->ContainerControlMerging1->findChild<QCheckBox *>(QStringLiteral("MergingSameFormatAsSource"));
    if (!box || !box->isChecked() || Properties::batchList.isEmpty() || !Properties::batchList.first())
        return true;
    const std::shared_ptr<batchObject> item = Properties::batchList.first();
    const QString extension = QFileInfo(item->sourcePath ? item->sourcePath->name() : QString()).suffix();
    const ContainerChoice::Row *row = ContainerChoice::rowFor(extension);
    if (row ? ContainerChoice::alreadyUses(*item, *row)
            : extension.compare(item->EncodeContainer, Qt::CaseInsensitive) == 0)
        return true;
    Properties::selectedBatch = 0;
    if (!row)
        return true;
    const QString before = item->EncodeContainer;
    ContainerChoice::setWindow(QString::fromLatin1(row->container));
    const QString preset = QString::fromLatin1(row->preset);
    if (!UserPresets_Load(preset, 1)) {
        // The window must show the lists of the container item 0 still has.
        ContainerChoice::setWindow(before);
        Hooks::call(JobStarters::hooks().showMessage,
                    QStringLiteral("The preset \"%1\" could not be loaded; the settings of the first batch file "
                                   "were kept.")
                        .arg(preset));
        return true;
    }
    WindowCalls::populateSettingsListbox();
    if (row->outputExtension)
        item->EncodeFileExtension = QString::fromLatin1(row->outputExtension);
    return true;
}
