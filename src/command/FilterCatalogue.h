#pragma once
#include "model/Records.h"

#include <QString>
#include <QStringList>

#include <span>

class batchObject;

// The filter kinds: one row per kind. The video and audio filter compilers walk
// an item's filter records and hand each record to the row whose name matches
// (letter case ignored); a name no row carries contributes nothing.
namespace FilterCatalogue {

enum class Stream { Video, Audio };

// The running state of one filter compiler's walk over one item.
struct FilterBuild
{
    qint64 index = -1;
    batchObject *item = nullptr;
    Stream stream = Stream::Video;
    // The texts here are what ffmpeg receives (ffmpeg's own escaping applied);
    // the compiler protects them for the command string once, at the end.
    QString chain;          // filter texts joined by ","
    QString complex;        // a whole " -filter_complex ..." command text; when set it is the result
    double sourceSar = 1.0; // the source's sample aspect ratio (video walk)
    QString kindText;       // the filter texts the current row wrote (a graph kind adds its graph)
    QString jobFolder;      // a folder of this build alone, made on first need

    // Appends one filter's text, with "," first when the chain is not empty.
    void append(const QString &filterText);
    // The same with joiner in place of "," (a graph continuing after a label).
    void appendJoined(const QString &joiner, const QString &filterText);
    // Appends a status name to the item's StatusFilterText, with "," first when
    // that text is not empty (createCommandLine empties it once, before both
    // filter compilers).
    void status(const QString &name);
    // Refuses the whole build (EncodeFunctions::buildRefusal); the first
    // refusal of a build is the one shown.
    void refuse(const QString &why);
};

using CompileFn = void (*)(FilterBuild &build, const FilterObject &record);
// A starting value worked out from the item when the kind is added.
using StartFn = void (*)(batchObject &item, FilterObject &record);

// How the add-filter menu offers a kind; a kind without menu text is not
// offered (it reaches an item through presets).
struct MenuEntry
{
    const char *text = nullptr; // the item's text; the kind's name is stored
    int place = 0;              // position in the kind's submenu, from 1
    bool passthruGuard = false; // refused while the item's video is copied
    // "field=value;field=value": the fields set on add, in this order.
    const char *starting = "";
    StartFn computed = nullptr; // run after the constant values
};

struct FilterKind
{
    const char *name = nullptr;   // the record's filterType, letter case ignored
    Stream stream = Stream::Video;
    // Blank-separated ffmpeg filters the kind may write; those its text uses
    // must be offered by the active ffmpeg, or the build is refused.
    const char *ffmpegFilters = "";
    CompileFn compile = nullptr;
    // Said after "This ffmpeg has no <filter> filter; " when a filter is missing.
    const char *missingHint = nullptr;
    MenuEntry menu;
};

// Every row, in dispatch order.
std::span<const FilterKind> kinds();
// The row named name (letter case ignored), nullptr when none is.
const FilterKind *find(const QString &name);

// Writes the kind's starting values into record, a new filter of item.
void applyStartingValues(const FilterKind &kind, batchObject &item, FilterObject &record);
// Writes "field=value;..." into record through its field table, in order.
void writeFields(FilterObject &record, const char *values);

// Compiles one record through its row when the row is of the walk's stream:
// runs the row's compile function, then refuses the build when the text it
// wrote names a filter the active ffmpeg lacks. False when no row of that name
// and stream exists (the record is passed over).
bool compileRecord(FilterBuild &build, const FilterObject &record);

// The ffmpeg filter names a filter text uses ("scale=w=2,setsar=1" -> scale, setsar);
// labels, quoted values and escaped separators are skipped.
QStringList filterNamesIn(const QString &filterText);

// ---- value texts shared by the kinds ----
// A text placed as one option value inside a filter graph: ffmpeg's option
// escaping, then its graph escaping.
QString graphValue(const QString &text);
// A number as ffmpeg reads it: "." as decimal point, no trailing zeros.
QString decimal(double value);
// A slider field in hundredths: 25 -> "0.25".
QString hundredths(qint64 value);

} // namespace FilterCatalogue
