/*
 * Builds a printable gig sheet from preset paths and writes it as a PDF. GigSheetOf resolves each
 * path through the library and reads its values, or records why it could not. BlockOf turns one
 * entry, together with the pedal's assignment and footswitch state, into value lines and control
 * lines. WriteGigSheet lays each block out as a left column of aligned values and a right column
 * of controls. It starts a new page with a repeated header when a block would overrun, and writes
 * through a QSaveFile so the target file changes only once the whole PDF is drawn.
 */
#include "print/GigSheet.h"
#include "print/BuiltInFonts.h"

#include "base/Text.h"
#include "link/PedalMessages.h"
#include "link/PedalState.h"
#include "presets/PresetLibrary.h"
#include "presets/Presets.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace corvid {

namespace {

// Converts using the string's size rather than a terminator, so every byte of the UTF-8 text is
// converted.
QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A word of the catalog in the language chosen.
std::string Said(const char* word) {
    return corvid::Text::Phrase(word);
}

// Values and controls are kept apart so the PDF can set them side by side; GigSheetBlock joins
// them into one list.
struct Block {
    std::vector<std::string> values;
    std::vector<std::string> controls;
};

// Each parameter slot gives one "Name: value" line. Each control gives a line that depends on
// whether the assignments were read and on what the control is set to. Footswitch lines are added
// only when the footswitch mode is known.
Block BlockOf(const GigSheetEntry& entry, const PedalState& pedal) {
    Block block;
    // An unreadable entry yields a single line with its problem and no control lines at all.
    if (!entry.values) {
        block.values.push_back(corvid::Text::Phrase("Not readable: %1", {entry.problem}));
        return block;
    }
    const PresetValues& values = *entry.values;
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        block.values.push_back(Said(parameterTable[slot].name) + ": " +
                               ValueInWords(slot, values[slot]));
    }
    for (std::size_t control = 0; control < controlCount; ++control) {
        const std::string name = Said(controlNames[control]);
        const int chosen = pedal.assignment[control];
        // Unknown assignments are tested first, so `chosen` is ignored for every control when they
        // were not read.
        if (pedal.assignments == Origin::Unknown) {
            block.controls.push_back(corvid::Text::Phrase("%1: not read from the pedal", {name}));
        } else if (chosen == 0 || control == controlCount - 1) {
            block.controls.push_back(name + ": " +
                                     Said(AssignmentEntryText(control, chosen).c_str()));
        } else {
            // Choices from 1 up are one-based indices into the control's assignable slots: chosen
            // 2 picks the second slot, and the line shows that parameter's value in this preset.
            // `at` throws if chosen exceeds the list.
            const std::size_t slot =
                AssignableSlots(control).at(static_cast<std::size_t>(chosen - 1));
            block.controls.push_back(
                corvid::Text::Phrase("%1: %2, %3 here", {name, Said(parameterTable[slot].name),
                                                         ValueInWords(slot, values[slot])}));
        }
    }
    if (pedal.footswitch != Origin::Unknown) {
        // QT_TRANSLATE_NOOP only marks the words for the translation catalog; Said translates them
        // when the line is built.
        const char* bypass = QT_TRANSLATE_NOOP("corvid::Text", "bypass");
        const char* preset = QT_TRANSLATE_NOOP("corvid::Text", "preset");
        block.controls.push_back(corvid::Text::Phrase(
            "Footswitch, short press: %1",
            {Said(ShortPressBypasses(pedal.footswitchMode) ? bypass : preset)}));
        block.controls.push_back(corvid::Text::Phrase(
            "Footswitch, long press: %1",
            {Said(LongPressBypasses(pedal.footswitchMode) ? bypass : preset)}));
    }
    return block;
}

} // namespace

// Entries follow `paths` in order, so a path given twice appears twice.
GigSheet GigSheetOf(const PresetLibrary& library, const std::vector<std::string>& paths,
                    std::string title, std::string date) {
    GigSheet sheet{std::move(title), std::move(date), {}};
    for (const std::string& path : paths) {
        GigSheetEntry entry;
        const Result<const LibraryEntry*> found = library.Resolve(path);
        // A missing one by its path: its problem says it is missing.
        entry.name = found ? library.ShownName(path) : path;
        if (!found) {
            entry.problem = corvid::Text::Phrase("no such preset in the library");
        } else {
            // ReadPresetValues fills `problem` when it cannot return values.
            entry.values = ReadPresetValues(library.FullPath(*found.value), entry.problem);
        }
        sheet.presets.push_back(std::move(entry));
    }
    return sheet;
}

// The same lines the PDF draws, flattened: every value line first, then every control line.
std::vector<std::string> GigSheetBlock(const GigSheetEntry& entry, const PedalState& pedal) {
    Block block = BlockOf(entry, pedal);
    std::vector<std::string> lines = std::move(block.values);
    lines.insert(lines.end(), block.controls.begin(), block.controls.end());
    return lines;
}

QPageSize::PageSizeId GigSheetPageSize(const QLocale& locale) {
    // Only the US imperial measurement system gets Letter; imperial UK and metric locales get A4.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                   : QPageSize::A4;
}

// Returns Refused if the file cannot be opened, the drawing fails or the commit fails; no partial
// file replaces an existing one.
Result<> WriteGigSheet(const GigSheet& sheet, const PedalState& pedal,
                       const std::filesystem::path& file, QPageSize::PageSizeId page) {
    QSaveFile out(QString::fromStdU16String(file.u16string()));
    if (!out.open(QIODevice::WriteOnly)) {
        return Result<>::Refused(corvid::Text::Phrase(
            "Cannot write %1: %2", {file.string(), out.errorString().toStdString()}));
    }
    // The built-in fonts must be registered before any QFont names kBuiltInSans below.
    AddBuiltInFonts();
    {
        // The writer and painter live in this inner scope so the PDF is finished before
        // out.commit() runs.
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(page));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setTitle(Q(sheet.title));
        writer.setCreator("Corvid Editor");
        QPainter painter(&writer);
        // The drawing area is in the writer's device units, with its origin at the top-left inside
        // the margins.
        const QRectF area(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        // Sizes in points, whatever the writer's resolution.
        const auto font = [&](double points, bool bold) {
            QFont f(kBuiltInSans);
            f.setStyleHint(QFont::SansSerif);
            f.setPointSizeF(points);
            f.setBold(bold);
            // No ligatures: "off" stays three letters for a reader's search or a copy.
            f.setStyleStrategy(QFont::PreferNoShaping);
            return f;
        };
        const QFont titleFont = font(16, true);
        const QFont nameFont = font(12.5, true);
        const QFont bodyFont = font(10.5, false);
        // Measured against the writer, so line heights are in the same units the painter draws in.
        // One body line is also used as the gap between blocks.
        const double line = QFontMetricsF(bodyFont, &writer).lineSpacing();
        const double gap = line;
        int pageNumber = 1;
        double y = 0;
        // Draws title and date/page in one row and a rule below it, then resets y under them. It
        // reads pageNumber, so it must be called after the increment.
        const auto header = [&] {
            painter.setFont(titleFont);
            const double height = QFontMetricsF(titleFont, &writer).lineSpacing();
            painter.drawText(QRectF(area.left(), 0, area.width(), height),
                             Qt::AlignLeft | Qt::AlignVCenter, Q(sheet.title));
            painter.setFont(bodyFont);
            painter.drawText(QRectF(area.left(), 0, area.width(), height),
                             Qt::AlignRight | Qt::AlignVCenter,
                             Q(sheet.date) + "   " + corvid::Text::tr("page %1").arg(pageNumber));
            y = height + line / 2;
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            y += gap;
        };
        header();
        // An empty sheet still gets its header, with a single line under it.
        if (sheet.presets.empty()) {
            painter.setFont(bodyFont);
            painter.drawText(QPointF(area.left(), y + line), corvid::Text::tr("No presets."));
        }
        int number = 0;
        for (const GigSheetEntry& entry : sheet.presets) {
            const Block block = BlockOf(entry, pedal);
            const double nameHeight = QFontMetricsF(nameFont, &writer).lineSpacing();
            // Name row, plus the taller of the two columns, plus a gap. For example, 15 value
            // lines beside 6 control lines give name height + 15 lines + 1 line.
            const double height =
                nameHeight +
                line * static_cast<double>(std::max(block.values.size(), block.controls.size())) +
                gap;
            // A page break happens only when the block would pass the bottom and y is more than
            // three lines down. Otherwise the block is drawn where it stands, even if it overruns.
            if (y + height > area.height() && y > 3 * gap) {
                writer.newPage();
                ++pageNumber;
                header();
            }
            painter.setFont(nameFont);
            painter.drawText(QRectF(area.left(), y, area.width(), nameHeight),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QString("%1. ").arg(++number) + Q(entry.name));
            y += nameHeight;
            painter.setFont(bodyFont);
            // The values take less room than the controls' lines.
            const double column = area.width() * 0.42;
            // "Name: value" set as two columns after the longest name, so the values line up.
            double valueAt = 0;
            // Measured over every parameter name rather than this block's lines, so values start
            // at the same x in every block on the sheet.
            for (const ParameterInfo& parameter : parameterTable) {
                valueAt =
                    std::max(valueAt, QFontMetricsF(bodyFont, &writer)
                                          .horizontalAdvance(corvid::Text::tr(parameter.name)));
            }
            valueAt += gap;
            for (std::size_t n = 0; n < block.values.size(); ++n) {
                const QString text = Q(block.values[n]);
                const qsizetype colon = text.indexOf(": ");
                const double top = y + line * static_cast<double>(n);
                // Lines without ": " and lines of an unreadable entry are drawn whole in the left
                // column, so a problem text is not split at its colon.
                if (colon < 0 || !entry.values) {
                    painter.drawText(QRectF(area.left(), top, column - gap, line),
                                     Qt::AlignLeft | Qt::AlignVCenter, text);
                    continue;
                }
                painter.drawText(QRectF(area.left(), top, valueAt, line),
                                 Qt::AlignLeft | Qt::AlignVCenter, text.left(colon));
                // colon + 2 skips the ": " separator itself.
                painter.drawText(QRectF(area.left() + valueAt, top, column - valueAt - gap, line),
                                 Qt::AlignLeft | Qt::AlignVCenter, text.mid(colon + 2));
            }
            for (std::size_t n = 0; n < block.controls.size(); ++n) {
                painter.drawText(QRectF(area.left() + column, y + line * static_cast<double>(n),
                                        area.width() - column, line),
                                 Qt::AlignLeft | Qt::AlignVCenter, Q(block.controls[n]));
            }
            // The name row was already added, so only the columns and gap remain.
            y += height - nameHeight;
        }
        // A failed end discards the temporary file and leaves any existing file as it was.
        if (!painter.end()) {
            out.cancelWriting();
            return Result<>::Refused(corvid::Text::Phrase("The gig sheet could not be drawn"));
        }
    }
    // Commit is what replaces the target; its failure is reported like an open failure.
    if (!out.commit()) {
        return Result<>::Refused(corvid::Text::Phrase(
            "Cannot write %1: %2", {file.string(), out.errorString().toStdString()}));
    }
    return Result<>::Done();
}

} // namespace corvid
