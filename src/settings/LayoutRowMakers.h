#pragma once
#include "settings/LayoutRow.h"

// Row makers for the repeated shapes of the layout tables, and the long row
// lists that more than one control shows. Each list lives here once.
namespace SettingsLayout {

inline constexpr const char *kLanguages =
    "Afrikaans [afr]\rAlbanian [sqi]\rAmharic [amh]\rArabic [ara]\r"
    "Armenian [hye]\rAssamese [asm]\rAymara [aym]\rAzerbaijani [aze]\r"
    "Basque [eus]\rBengali [ben]\rBreton [bre]\rBulgarian [bul]\r"
    "Burmese [mya]\rCatalan [cat]\rChinese [chi]\rChinese (Simplified) [chs]\r"
    "Croatian [hrv]\rCzech [ces]\rDanish [dan]\rDutch [nld]\r"
    "Dzongkha [dzo]\rEnglish [eng]\rEsperanto [epo]\rEstonian [est]\r"
    "Faroese [fao]\rFinnish [fin]\rFrench [fra]\rGalician [gig]\r"
    "Georgian [kat]\rGerman [deu]\rGreek [ell]\rGuarani [grn]\r"
    "Gujarati [guj]\rHebrew [heb]\rHindi [hin]\rHungarian [hmn]\r"
    "Icelandic [isl]\rIndonesian [ind]\rIrish [gle]\rItalian [ita]\r"
    "Japanese [jpn]\rJavanese [jav]\rKataallisut [kal]\rKannada [kan]\r"
    "Kashmiri [kas]\rKazakh [kaz]\rKhmer [khm]\rKinyarwanda [kin]\r"
    "Kirghiz [kir]\rKorean [kor]\rKurdish [kur]\rLao [lao]\r"
    "Latin [lat]\rLatvian [lav]\rLithuanian [lit]\rMacedonian [mkd]\r"
    "Malagasy [mlg]\rMalay [msa]\rMalayalam [mal]\rMaltese [mlt]\r"
    "Manx [glv]\rMarathi [mar]\rMoldavian [mol]\rMongolian [mon]\r"
    "Nepali [nep]\rNorthern Sami [smi]\rNorwegian [nor]\rNyanja [nya]\r"
    "Oriya [ori]\rOromo [orm]\rPersian [fas]\rPolish [pol]\r"
    "Portuguese [por]\rPunjabi [pan]\rQuechua [que]\rRomanian [ron]\r"
    "Rundi [run]\rRussian [rus]\rSanskrit [san]\rScottish Gaelic [gla]\r"
    "Serbian [srp]\rSindhi [snd]\rSinhala [sin]\rSlovak [slk]\r"
    "Slovenian [slv]\rSomali [som]\rSpanish [spa]\rSundanese [sun]\r"
    "Swahili [swa]\rSwedish [swe]\rTagalog [tgl]\rTajik [tgk]\r"
    "Tamil [tam]\rTatar [tat]\rTelugu [tel]\rThai [tha]\r"
    "Tibetan [bod]\rTigrinya [tir]\rTongan [tog]\rTurkish [tur]\r"
    "Turkmen [tuk]\rUighur [uig]\rUkrainian [ukr]\rUrdu [urd]\r"
    "Uzbek [uzb]\rVietnamese [vie]\rWelsh [cym]\rYiddish [yid]";

inline constexpr const char *kAspectRatios =
    "Auto\rOriginal\r1:1\r3:2\r2.20:1\r1.37:1\r2.35:1\r2.40:1\r1.78:1\r1.85:1\r16:9\r4:3";

inline constexpr const char *kBitratePresets =
    "OptionQt_Manual OptionQt_Sameassource OptionQt_VeryLowQ OptionQt_LowQ "
    "OptionQt_MediumQ OptionQt_HighQ OptionQt_VeryHighQ OptionQt_XtreemHighQ";

// Subtitle character sets, row 0 "Auto". Stored as row numbers, so the order
// stays as it is (there is no ISO-8859-8 row).
inline constexpr const char *kCharsets =
    "Auto\rUTF-8\rUTF-16\rUCS-2\rUCS-2BE\rUCS-2LE\rUCS-4\rUCS-4BE\r"
    "UCS-4LE\rUTF-16BE\rUTF-16LE\rUTF-32\rUTF-32BE\rUTF-32LE\rUTF-7\rC99\r"
    "JAVA\rUCS-2-INTERNAL\rUCS-4-INTERNAL\rASCII\rISO-8859-1\rISO-8859-2\rISO-8859-3\rISO-8859-4\r"
    "ISO-8859-5\rISO-8859-6\rISO-8859-7\rISO-8859-9\rISO-8859-10\rISO-8859-13\rISO-8859-14\rISO-8859-15\r"
    "ISO-8859-16\rKOI8-R\rKOI8-U\rKOI8-RU\rCP437\rCP737\rCP775\rCP852\r"
    "CP853\rCP855\rCP857\rCP858\rCP860\rCP861\rCP863\rCP864\r"
    "CP865\rCP869\rCP1125\rCP1250\rCP1251\rCP1252\rCP1253\rCP1254\r"
    "CP1257\rCP850\rCP866\rCP1131\rEUC-JP\rSHIFT-JIS\rCP932\rISO-2022-JP\r"
    "ISO-2022-JP-2\rISO-2022-JP-1\rEUC-CN\rHZ\rGBK\rCP936\rGB18030\rEUC-TW\r"
    "EUC-JISX0213\rBIG5\rCP950\rBIG5-HKSCS\rBIG5-HKSCS:2004\rBIG5-HKSCS:2001\rBIG5-HKSCS:1999\rISO-2022-CN\r"
    "ISO-2022-CN-EXT\rEUC-KR\rCP949\rISO-2022-KR\rJOHAB\rARMSCII-8\rKOI8-T\rPT154\r"
    "RK1048\rISO-8859-11\rTIS-620\rCP874\rMacThai\rMuleLao-1\rCP1258\rHP-ROMAN8\r"
    "NEXTSTEP\rTDS565";

// Font sizes: the even numbers 4 to 100.
inline constexpr const char *kEvenSizes =
    "4\r6\r8\r10\r12\r14\r16\r18\r20\r22\r24\r26\r28\r30\r32\r34\r"
    "36\r38\r40\r42\r44\r46\r48\r50\r52\r54\r56\r58\r60\r62\r64\r66\r"
    "68\r70\r72\r74\r76\r78\r80\r82\r84\r86\r88\r90\r92\r94\r96\r98\r"
    "100";

// Fade durations in seconds, shared by the video and the audio fades.
inline constexpr const char *kFadeSeconds =
    "0\r0.25\r0.5\r1\r1.5\r2\r3\r4\r5\r6\r7\r8\r9\r10";

// Field backdrop: a popup without rows under a field, styled when it opens.
constexpr LayoutRow backdrop(int n, const char *name, int page, int left, int top, int width,
                             int height, int tabIndex, bool enabled)
{
    return {.n = n, .name = name, .kind = Kind::PopupMenu, .page = page, .left = left, .top = top,
            .width = width, .height = height, .tabIndex = tabIndex, .events = "Open",
            .flags = enabled ? 0u : quint32(Disabled)};
}

// Cropping, Padding and Delogo field: centred light text, skipped by the tab key.
constexpr LayoutRow marginField(int n, const char *name, int page, int left, int top, int tabIndex,
                                int width = 48)
{
    return {.n = n, .name = name, .kind = Kind::TextField, .page = page, .left = left, .top = top,
            .width = width, .height = 22, .tabIndex = tabIndex, .events = "Open TextChange",
            .flags = NoTabStop, .textColor = 0xE6E6E6};
}

constexpr LayoutRow filterBox(int n, const char *name, int page, int top, int tabIndex,
                              const char *caption)
{
    return {.n = n, .name = name, .kind = Kind::CheckBox, .page = page, .left = 30, .top = top,
            .width = 303, .height = 18, .tabIndex = tabIndex, .text = caption,
            .events = "Open Action"};
}

constexpr LayoutRow generalBox(int n, const char *name, int top, int width, int tabIndex,
                               const char *caption, const char *help)
{
    return {.n = n, .name = name, .kind = Kind::myChechbox, .page = 1, .left = 30, .top = top,
            .width = width, .height = 18, .tabIndex = tabIndex, .text = caption, .help = help,
            .events = "Action"};
}

constexpr LayoutRow formLabel(int n, const char *name, int page, int left, int top, int width,
                              int tabIndex, const char *text)
{
    return {.n = n, .name = name, .kind = Kind::Label, .page = page, .left = left, .top = top,
            .width = width, .height = 20, .tabIndex = tabIndex, .text = text};
}

constexpr LayoutRow popup(int n, const char *name, Kind kind, int page, int top, int tabIndex)
{
    return {.n = n, .name = name, .kind = kind, .page = page, .left = 155, .top = top,
            .width = 170, .height = 20, .tabIndex = tabIndex, .events = "Change"};
}

constexpr LayoutRow withRows(LayoutRow row, const char *keys, const char *rows, qint64 listIndex)
{
    row.textKeys = keys;
    row.text = rows;
    row.value = listIndex;
    return row;
}

constexpr LayoutRow withHelp(LayoutRow row, const char *help)
{
    row.help = help;
    return row;
}


// A row on another page panel than PagePanel1 (the Advanced page's
// "AdvancedPanel"); its frame stays given on the window.
constexpr LayoutRow onPanel(const char *panel, LayoutRow row)
{
    row.parent = panel;
    return row;
}

// Separator line; always 8 high.
constexpr LayoutRow hudLine(int n, const char *name, int page, int left, int top, int width,
                            int tabIndex)
{
    return {.n = n, .name = name, .kind = Kind::HUDLine, .page = page, .left = left, .top = top,
            .width = width, .height = 8, .tabIndex = tabIndex};
}


constexpr LayoutRow label(int n, const char *name, int page, int left, int top, int width,
                          int height, int tabIndex, const char *text)
{
    return {.n = n, .name = name, .kind = Kind::Label, .page = page, .left = left, .top = top,
            .width = width, .height = height, .tabIndex = tabIndex, .text = text};
}

// A popup whose chosen row is its value; `rows` may be set later by withRows().
constexpr LayoutRow choice(int n, const char *name, Kind kind, int page, int left, int top,
                           int width, int height, int tabIndex, const char *rows = "")
{
    return {.n = n, .name = name, .kind = kind, .page = page, .left = left, .top = top,
            .width = width, .height = height, .tabIndex = tabIndex, .text = rows,
            .events = "Change"};
}

// Check box or radio button.
constexpr LayoutRow check(int n, const char *name, Kind kind, int page, int left, int top,
                          int width, int height, int tabIndex, const char *caption)
{
    return {.n = n, .name = name, .kind = kind, .page = page, .left = left, .top = top,
            .width = width, .height = height, .tabIndex = tabIndex, .text = caption,
            .events = "Action"};
}

constexpr LayoutRow checked(LayoutRow row)
{
    row.value = 1;
    return row;
}

constexpr LayoutRow withEvents(LayoutRow row, const char *events)
{
    row.events = events;
    return row;
}

// Slider from the left; its display divider is set when it opens.
constexpr LayoutRow slider(int n, const char *name, int page, int left, int top, int width,
                           int height, int tabIndex, qint64 minimum, qint64 maximum, qint64 value)
{
    return {.n = n, .name = name, .kind = Kind::SliderHUD, .page = page, .left = left, .top = top,
            .width = width, .height = height, .tabIndex = tabIndex, .events = "valueChanged",
            .value = value, .minimum = minimum, .maximum = maximum};
}

// Centre-origin slider: 0 to 200, 100 (shown as 0) in the middle.
constexpr LayoutRow centreSlider(int n, const char *name, int page, int left, int top, int width,
                                 int height, int tabIndex)
{
    return {.n = n, .name = name, .kind = Kind::SliderHUDCenter, .page = page, .left = left,
            .top = top, .width = width, .height = height, .tabIndex = tabIndex,
            .events = "valueChanged", .value = 100, .minimum = 0, .maximum = 200, .deler = 1};
}


// Any control; the modifiers below add what differs from its kind's defaults.
constexpr LayoutRow control(int n, const char *name, Kind kind, int page, int left, int top,
                            int width, int height, int tabIndex, const char *events = "")
{
    return {.n = n, .name = name, .kind = kind, .page = page, .left = left, .top = top,
            .width = width, .height = height, .tabIndex = tabIndex, .events = events};
}

constexpr LayoutRow field(int n, const char *name, int page, int left, int top, int width,
                          int height, int tabIndex, const char *events)
{
    return control(n, name, Kind::TextField, page, left, top, width, height, tabIndex, events);
}

// Caption, label or combo box rows; `keys` name the Translations texts that come first.
constexpr LayoutRow withText(LayoutRow row, const char *keys, const char *text)
{
    row.textKeys = keys;
    row.text = text;
    return row;
}

constexpr LayoutRow withFlags(LayoutRow row, quint32 flags)
{
    row.flags |= flags;
    return row;
}

constexpr LayoutRow aligned(LayoutRow row, int align)
{
    row.align = align;
    return row;
}

constexpr LayoutRow withFont(LayoutRow row, Font font, int size)
{
    row.font = font;
    row.textSize = size;
    return row;
}

constexpr LayoutRow withColour(LayoutRow row, qint64 rgb)
{
    row.textColor = rgb;
    return row;
}

// A slider made centre-origin: its number counts from the middle of its range.
// `deler` is the divisor its row gives; some handlers set their own later.
constexpr LayoutRow centred(LayoutRow row, int deler)
{
    row.kind = Kind::SliderHUDCenter;
    row.deler = deler;
    return row;
}

// A text field's entry mask: "#" a digit, "&" any character.
constexpr LayoutRow masked(LayoutRow row, const char *mask)
{
    row.mask = mask;
    return row;
}

// Page panel showing its page 0 first.
constexpr LayoutRow pages(LayoutRow row, int count)
{
    row.panels = count;
    return row;
}


// The light, centred "X" between a width and a height field.
constexpr LayoutRow sizeCross(int n, const char *name, int page, int left, int top, int tabIndex)
{
    return withColour(aligned(withFont(label(n, name, page, left, top, 9, 20, tabIndex, "X"),
                                       Font::System, 0),
                              1),
                      0xE6E6E6);
}

} // namespace SettingsLayout
