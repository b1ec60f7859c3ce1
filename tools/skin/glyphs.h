#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace skin {

// Small icons for buttons whose caption does not fit, or beside a caption.
enum class Glyph {
    Close, Minimise, Plus, Minus, Info, Gear, Pencil, Eye, Play, Pause, ArrowRight,
    Check, Person, People, List, Book, Film, Globe, Key, TextLines, Picture, Star,
};

// Draws the glyph centred in the box (kept square), in one colour.
void drawGlyph(QPainter &painter, Glyph glyph, const QRectF &box, QColor colour);

} // namespace skin
