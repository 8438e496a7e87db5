#include "services/ListDisplay.h"

#include "app/ListBoxNSScroll.h"
#include "mainwindow/MainWindow.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "text/Translations.h"

#include <QLabel>

namespace {

// Job-state reads of fields a job thread writes.
bool isQueued(const batchObject &item) { return item.status.load() == 1; }
bool isEncoding(const batchObject &item) { return item.IsConverting.load(); }

void addSettingsRow(ListBoxNSScroll *list, const QString &label, const QString &code)
{
    auto *row = new QTreeWidgetItem(list);
    row->setText(0, QString());
    row->setText(1, label);
    row->setText(2, code);
}

// One row per record of a list, coded with the letter and the record's index.
template <class Records, class Label>
void addRecordRows(QList<Functions::SettingsRowText> &rows, const Records &records, QChar letter, Label label)
{
    for (qsizetype i = 0; i < records.size(); ++i)
        rows.append({label(i), letter + QString::number(i)});
}

} // namespace

namespace Functions {

QList<SettingsRowText> settingsRows(const batchObject &item)
{
    QList<SettingsRowText> rows;
    rows.append({QStringLiteral(" General"), QStringLiteral("G")});
    for (qsizetype i = 0; i < item.EncodeAdvancedObject.size(); ++i)
        rows.append({QStringLiteral(" Advanced"), QStringLiteral("D")}); // no index
    if (item.EncodeTrimming)
        rows.append({QStringLiteral(" Trimming"), QStringLiteral("T")});
    addRecordRows(rows, item.EncodeMetadataObjects, QLatin1Char('M'),
                  [](qsizetype) { return QStringLiteral(" Metadata"); });
    addRecordRows(rows, item.EncodeChaptersObjects, QLatin1Char('C'),
                  [](qsizetype) { return QStringLiteral(" Chapters"); });
    // Every video row shows the first video record: an item has one at most.
    for (qsizetype i = 0; i < item.EncodeVideoStreamsObjects.size(); ++i) {
        const auto &video = item.EncodeVideoStreamsObjects.at(0);
        rows.append({QStringLiteral(" Video (") + (video ? video->codec : QString()) + QLatin1Char(')'),
                     QStringLiteral("V0")});
    }
    addRecordRows(rows, item.EncodeAudioStreamsObjects, QLatin1Char('A'), [&](qsizetype i) {
        const auto &audio = item.EncodeAudioStreamsObjects.at(i);
        return QStringLiteral(" Audio ") + QString::number(i + 1) + QStringLiteral(" (")
               + (audio ? audio->codec : QString()) + QLatin1Char(')');
    });
    addRecordRows(rows, item.EncodeSubtitleObjects, QLatin1Char('S'), [&](qsizetype i) {
        const auto &subtitle = item.EncodeSubtitleObjects.at(i);
        return QStringLiteral(" Subtitle ") + QString::number(i + 1) + QStringLiteral(" (")
               + (subtitle ? subtitle->Type : QString()) + QLatin1Char(')');
    });
    addRecordRows(rows, item.EncodeFilterObjects, QLatin1Char('F'), [&](qsizetype i) {
        const auto &filter = item.EncodeFilterObjects.at(i);
        return QLatin1Char(' ') + (filter ? filter->filterType : QString());
    });
    return rows;
}

bool populateSettingsListbox()
{
    MainWindow *w = MainWindow::instance();
    ListBoxNSScroll *list = w->SettingsListbox;
    list->clear();

    const qint64 selected = Properties::selectedBatch;
    const bool valid = w->ClickedRow != -1 && selected >= 0 && selected < Properties::batchList.size()
                       && Properties::batchList.at(selected);
    if (!valid) {
        addSettingsRow(list, QString(), QString());
        return false;
    }
    for (const SettingsRowText &row : settingsRows(*Properties::batchList.at(selected)))
        addSettingsRow(list, row.label, row.code);
    list->doRefresh();
    return true;
}

bool populateBatchListbox()
{
    ListBoxNSScroll *list = MainWindow::instance()->BatchListBox;
    list->clear();
    for (qsizetype i = 0; i < Properties::batchList.size(); ++i)
        new QTreeWidgetItem(list);
    updateStatusDisplay();
    return false;
}

void updateStatusDisplay()
{
    MainWindow *w = MainWindow::instance();
    if (Properties::batchList.isEmpty()) {
        w->filecountLabel->setText(Translations::StatusNoFiles());
        return;
    }
    qint64 queued = 0;
    qint64 encoding = 0;
    for (const auto &item : std::as_const(Properties::batchList)) {
        if (!item)
            continue;
        queued += isQueued(*item) ? 1 : 0;
        encoding += isEncoding(*item) ? 1 : 0;
    }
    const qint64 rows = w->BatchListBox->ListCount();
    QString text;
    if (rows >= 1) {
        text = QString::number(rows) + QStringLiteral(" Files     ") + QString::number(queued);
        text += encoding < 1 ? QStringLiteral(" Queued")
                             : QStringLiteral(" Queued     ") + QString::number(encoding) + QStringLiteral(" Encoding");
    }
    w->filecountLabel->setText(text);

    w->SettingsListbox->viewport()->update();
    for (QWidget *control : {w->AddButtonSettings1, w->AddButtonSettings2, w->AddButtonSettings3,
                             w->AddButtonSettings4, w->AddButtonSettings5, w->AddButtonSettings6,
                             w->AddButtonSettings7, w->Canvas2, w->Canvas4, w->Canvas5, w->Canvas6,
                             w->Canvas7, w->Canvas8})
        control->update();
}

} // namespace Functions
