#pragma once

#include "print/BuiltInFonts.h"

#include <QFont>

#include <vector>

class QPushButton;
class QWidget;

namespace corvid {

// One family and three sizes for every window and look, in pixels so a designed window lays out
// the same on every screen (the scale factor still enlarges it as a whole):
// body for controls, lists and messages; caption for the dense captions of the parameter window
// and small notes; title for headings.
namespace type {

inline constexpr int kBodyPx = 12;
inline constexpr int kCaptionPx = 11;
inline constexpr int kTitlePx = 16;
inline constexpr const char* kFamily = "Arial";
// Tables of figures in columns: Liberation Mono, built in, metric-compatible with Courier New.
inline constexpr const char* kMonoFamily = kBuiltInMono;

QFont Body();
QFont Caption();
QFont Title();
// The body size in the fixed-width face.
QFont Mono();

// The least room between a button's caption and its outline, on every side.
inline constexpr int kCaptionMarginPx = 6;

// Keeps a button that a layout sizes at least as wide as its caption and the margins need in
// every look (some looks' buttons would otherwise be sized to their caption alone).
void GiveCaptionRoom(QPushButton& button);

// How a row of one width meets a layout with less room than that: it stays one width (a window
// of fixed size), or each button gives way down to what its own caption needs (a row in a
// resizable window, where buttons of one width would run into each other).
enum class WhenTight { Keep, GiveWay };

// Keeps the buttons of one row one width, the widest one's, in every look (a new look's padding
// changes what each needs, so the width follows it).
void OneWidth(const std::vector<QPushButton*>& row, WhenTight tight = WhenTight::Keep);

// Sets the font on the widget and every control in it: a look's style sheet on a parent keeps a
// parent's font from reaching its children.
void UseFont(QWidget& widget, const QFont& font);

} // namespace type
} // namespace corvid
