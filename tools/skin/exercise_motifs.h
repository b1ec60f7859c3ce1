#pragma once

#include <QRectF>

#include <span>

class QPainter;

namespace skin {

// The picture of one exercise's description: what its game shows, named
// after the exercise (its name in lower-case ASCII, words joined by "_").
struct ExerciseMotif
{
    int number;
    const char *name;
    void (*paint)(QPainter &painter, const QRectF &area);
};

// The nineteen exercises' motifs, in the order of their numbers.
std::span<const ExerciseMotif> exerciseMotifs();

// Each motif, drawn into `area` (about 270 × 200).
namespace motif {
void digitRow(QPainter &painter, const QRectF &area);
void cardPairs(QPainter &painter, const QRectF &area);
void litFields(QPainter &painter, const QRectF &area);
void shoppingList(QPainter &painter, const QRectF &area);
void colouredLights(QPainter &painter, const QRectF &area);
void facesAndNames(QPainter &painter, const QRectF &area);
void cardOrder(QPainter &painter, const QRectF &area);
void roomChange(QPainter &painter, const QRectF &area);
void ladybugRoute(QPainter &painter, const QRectF &area);
void symbolCipher(QPainter &painter, const QRectF &area);
void stepsBack(QPainter &painter, const QRectF &area);
void phoneNumbers(QPainter &painter, const QRectF &area);
void calendarDates(QPainter &painter, const QRectF &area);
void storyBook(QPainter &painter, const QRectF &area);
void paintShapes(QPainter &painter, const QRectF &area);
void shelfThings(QPainter &painter, const QRectF &area);
void wordTrain(QPainter &painter, const QRectF &area);
void clockTimes(QPainter &painter, const QRectF &area);
void countThings(QPainter &painter, const QRectF &area);
} // namespace motif

} // namespace skin
