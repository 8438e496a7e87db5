#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include <span>

// Loaders that show one batch item's records on the settings window's pages.
// Each writes its page's controls in a fixed order while the load guard
// Properties::dontChange is on (it is off again on every way out, also when
// it was on before), and changes no record. A load that cannot run (an index
// outside the batch list or the record's array, or the record missing)
// returns false and leaves guard and controls alone.
namespace Functions {

bool Load_WindowGeneralOptions(qint64 item);
bool Load_WindowVideoOptions(qint64 item);
bool Load_WindowAudioOptions(qint64 item, qint64 stream);
bool Load_WindowSoftSubtitleOptions(qint64 item, qint64 entry);
bool Load_WindowHardSubtitleOptions(qint64 item, qint64 entry);
bool Load_WindowMetadataOptions(qint64 item);
bool Load_WindowChaptersOptions(qint64 item);

// All 58 filter pages from one filter, whatever its kind; the filter becomes
// Properties::selectedFilterStream.
bool Load_WindowFilterOptions(qint64 item, qint64 filterIndex);
// The nineteen advanced pages from the item's advanced record. An empty GIF
// loop, GIF delay or segment time gets its default text in the record first.
bool Load_WindowAdvancedOptions(qint64 item);

// What the loaders of the General, Video, Audio, subtitle, Metadata and
// Chapters pages give each control they set from a value, for the item at
// `index` (its first audio and subtitle entry): text, whole number (a row
// index, slider value or colour), Boolean, or a file as its shell path.
// Rows that rebuild a popup's rows give nothing. Binds and changes nothing.
struct LoadedValue {
    QString control;
    QVariant value;
};
QList<LoadedValue> mainPageValues(qint64 index);

// The controls those two loaders set, in their order.
std::span<const char *const> filterLoadRows();
std::span<const char *const> advancedLoadRows();

// Popup rows from a probe text: every line ended by "\n", trimmed; text after
// the last "\n" is no line, an empty line an empty row.
QStringList probeLines(const QString &text);

} // namespace Functions
