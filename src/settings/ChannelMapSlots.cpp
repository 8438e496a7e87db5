#include "settings/ChannelMapSlots.h"

#include "settings/ValueBindings.h"
#include "settings/WindowSettings.h"

#include <QComboBox>
#include <QLabel>

namespace ChannelMapSlots {

namespace {

constexpr const char *kPopups[kSlots] = {"ChannelMapFrontLeft", "ChannelMapFrontCenter", "ChannelMapFrontRight",
                                         "ChannelMapMidLeft",   "ChannelMapMidCenter",   "ChannelMapMidRight",
                                         "ChannelMapBackLeft",  "ChannelMapBackRight"};
constexpr const char *kLabels[kSlots] = {"LabelFL", "LabelFC", "LabelFR", "LabelML",
                                         "LabelMC", "LabelMR", "LabelBL", "LabelBR"};

// Captions of the slots per layout row; null hides the slot.
constexpr const char *FL = "Front Left", *FR = "Front Right", *FC = "Front Center", *BC = "Back Center",
                     *BL = "Back Left", *BR = "Back Right", *SL = "Side Left", *SR = "Side Right",
                     *CS = "Center Sub", *SC = "Sub Center", *FLC = "Front Left Center",
                     *FRC = "Front Right Center", *FCL = "Front Center Left", *FCR = "Front Center Right";
constexpr const char *kCaptions[kLayouts][kSlots] = {
    {nullptr, "Mono", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},  // Mono
    {FL, nullptr, FR, nullptr, nullptr, nullptr, nullptr, nullptr},           // Stereo
    {FL, CS, FR, nullptr, nullptr, nullptr, nullptr, nullptr},                // 2.1
    {FL, FC, FR, nullptr, nullptr, nullptr, nullptr, nullptr},                // 3.0
    {FL, nullptr, FR, nullptr, BC, nullptr, nullptr, nullptr},                // 3.0 (back)
    {FL, FC, FR, nullptr, BC, nullptr, nullptr, nullptr},                     // 4.0
    {FL, nullptr, FR, BL, nullptr, BR, nullptr, nullptr},                     // Quad
    {FL, nullptr, FR, SL, nullptr, SR, nullptr, nullptr},                     // Quad (side)
    {FL, FC, FR, nullptr, SC, nullptr, nullptr, nullptr},                     // 3.1
    {FL, FC, FR, BL, nullptr, BR, nullptr, nullptr},                          // 5.0
    {FL, FC, FR, SL, nullptr, SR, nullptr, nullptr},                          // 5.0 (side)
    {FL, FC, FR, nullptr, CS, nullptr, BC, nullptr},                          // 4.1
    {FL, FC, FR, BL, CS, BR, nullptr, nullptr},                               // 5.1
    {FL, FC, FR, SL, CS, SR, nullptr, nullptr},                               // 5.1 (side)
    {FL, FC, FR, SL, BC, SR, nullptr, nullptr},                               // 6.0
    {FL, FLC, FR, SL, FRC, SR, nullptr, nullptr},                             // 6.0 (front)
    {FL, FC, FR, SL, CS, SR, BC, nullptr},                                    // 6.1
    {FL, SC, FR, FCL, nullptr, FCR, SL, SR},                                  // 6.1 (front)
    {FL, FC, FR, SL, nullptr, SR, BL, BR},                                    // 7.0
    {FL, FC, FR, FCL, nullptr, FCR, SL, SR},                                  // 7.0 (front)
    {FL, FC, FR, SL, SC, SR, BL, BR},                                         // 7.1
    {FL, FC, FR, FLC, SC, FRC, BL, BR},                                       // 7.1 (wide)
    {FL, FC, FR, FLC, SC, FRC, SL, SR},                                       // 7.1 (wide-side)
    {FL, nullptr, FR, nullptr, nullptr, nullptr, nullptr, nullptr},           // Down Mix
};

// Layout tokens of a stream description, tested in this order; the last one
// found decides, except that the first two add to what is there.
struct Token {
    const char *text;
    int channels;                // "Channel 1".."Channel N" when names is empty
    const char *names[kSlots];
};
constexpr Token kTokens[] = {
    {"1 Channel,", 1, {}},
    {"Mono,", 0, {FC}},
    {"2 Channels,", 2, {}},
    {"Stereo,", 0, {FL, FR}},
    {"2.1,", 0, {FL, FR, CS}},
    {"3 Channels", 3, {}},
    {"3.0,", 0, {FL, FR, FC}},
    {"3.0(back),", 0, {FL, FR, BC}},
    {"4 Channels", 4, {}},
    {"4.0,", 0, {FL, FR, FC, BC}},
    {"3.1,", 0, {FL, FR, FC, SC}},
    {"quad,", 0, {FL, FR, BL, BR}},
    {"quad(side),", 0, {FL, FR, SL, SR}},
    {"5 Channels", 5, {}},
    {"5.0,", 0, {FL, FR, FC, BL, BR}},
    {"5.0(side),", 0, {FL, FR, FC, SL, SR}},
    {"4.1,", 0, {FL, FR, FC, CS, BC}},
    {"5.1,", 0, {FL, FR, FC, CS, BL, BR}},
    {"5.1(side),", 0, {FL, FR, FC, CS, SL, SR}},
    {"6 Channels", 6, {}},
    {"6.0,", 0, {FL, FR, FC, BC, SL, SR}},
    {"6.0(front),", 0, {FL, FR, FLC, FRC, SL, SR}},
    {"6.1,", 0, {FL, FR, FC, CS, BC, SL, SR}},
    {"6.1(front),", 0, {FL, FR, SC, FCL, FCR, SL, SR}},
    {"7 Channels", 7, {}},
    {"7.0,", 0, {FL, FR, FC, BL, BR, SL, SR}},
    {"7.0(front),", 0, {FL, FR, FC, FCL, FCR, SL, SR}},
    {"7.1,", 0, {FL, FR, FC, SC, BL, BR, SL, SR}},
    {"7.1(wide),", 0, {FL, FR, FC, SC, BL, BR, FLC, FRC}},
    {"7.1(wide-side),", 0, {FL, FR, FC, SC, FLC, FRC, SL, SR}},
    {"8 Channels", 8, {}},
};

QStringList namesOf(const Token &t)
{
    QStringList names;
    for (int i = 1; i <= t.channels; ++i)
        names << QStringLiteral("Channel %1").arg(i);
    for (const char *n : t.names)
        if (n)
            names << QString::fromLatin1(n);
    return names;
}

// Refill order: front centre first.
constexpr int kRefillOrder[kSlots] = {1, 0, 2, 3, 4, 5, 6, 7};
constexpr int kFrontRight = 2;

} // namespace

const char *slotPopup(int slot)
{
    return slot >= 0 && slot < kSlots ? kPopups[slot] : nullptr;
}

const char *slotLabel(int slot)
{
    return slot >= 0 && slot < kSlots ? kLabels[slot] : nullptr;
}

const char *caption(int layout, int slot)
{
    if (layout < 0 || layout >= kLayouts || slot < 0 || slot >= kSlots)
        return nullptr;
    return kCaptions[layout][slot];
}

QStringList sourceChannels(const QString &streamText)
{
    QStringList names;
    for (qsizetype i = 0; i < qsizetype(std::size(kTokens)); ++i) {
        if (!streamText.contains(QLatin1String(kTokens[i].text), Qt::CaseInsensitive))
            continue;
        if (i >= 2)
            names.clear();
        names << namesOf(kTokens[i]);
    }
    return names;
}

bool setChannelMappingDropDownMenus(WindowSettings &window)
{
    const QString stream = window.control<QComboBox>(QStringLiteral("Convert_AudioStream"))->currentText();
    QComboBox *popups[kSlots];
    for (int slot : kRefillOrder) {
        popups[slot] = window.control<QComboBox>(QString::fromLatin1(kPopups[slot]));
        popups[slot]->clear();
    }
    const QStringList names = sourceChannels(stream);
    for (int slot : kRefillOrder) {
        popups[slot]->addItems(names);
        // A one-channel source puts front right on its only row too.
        const int wanted = slot == kFrontRight && names.size() > 1 ? 1 : 0;
        // A row the list lacks shows none.
        popups[slot]->setCurrentIndex(wanted < popups[slot]->count() ? wanted : -1);
    }
    return true;
}

void showLayout(WindowSettings &window, int layout)
{
    QLabel *labels[kSlots];
    QComboBox *popups[kSlots];
    for (int slot = 0; slot < kSlots; ++slot) {
        labels[slot] = window.control<QLabel>(QString::fromLatin1(kLabels[slot]));
        popups[slot] = window.control<QComboBox>(QString::fromLatin1(kPopups[slot]));
    }
    for (QLabel *l : labels)
        l->setVisible(false);
    for (QComboBox *p : popups)
        p->setVisible(false);
    for (int slot = 0; slot < kSlots; ++slot)
        if (const char *text = caption(layout, slot)) {
            labels[slot]->setText(QString::fromLatin1(text));
            labels[slot]->setVisible(true);
        }
    for (int slot = 0; slot < kSlots; ++slot)
        if (caption(layout, slot))
            popups[slot]->setVisible(true);

    setChannelMappingDropDownMenus(window);

    for (int slot = 0; slot < kSlots; ++slot) {
        const ValueBindings::Binding *row = ValueBindings::find(QString::fromLatin1(kPopups[slot]));
        const QVariant stored = row ? ValueBindings::selectedValue(*row) : QVariant();
        if (stored.isValid())
            ValueBindings::show(*row, popups[slot], stored);
    }
}

} // namespace ChannelMapSlots
