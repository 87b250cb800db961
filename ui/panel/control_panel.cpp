#include "ui/panel/control_panel.h"

#include <algorithm>
#include <iterator>

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/board/tile_style.h"
#include "ui/panel/caption_fit.h"
#include "ui/panel/drop_down_list.h"
#include "ui/panel/focus_ring.h"
#include "ui/panel/panel_accessible.h"
#include "ui/shared/key_table.h"
#include "ui/shared/twips.h"

namespace flumox {
namespace {

// Where each control stands in its parent (the panel in the window, the rest
// in the panel), in twips.
constexpr TwipsRect FrMenuPlace{0, 0, 4695, 615};
constexpr TwipsRect Label1Place{120, 0, 615, 255};
constexpr TwipsRect CmTypePlace{120, 285, 615, 300};
constexpr TwipsRect LbWidthPlace{840, 0, 735, 255};
constexpr TwipsRect CmWidthPlace{840, 285, 615, 300};
constexpr TwipsRect LbHeightPlace{1560, 0, 735, 255};
constexpr TwipsRect CmHeightPlace{1560, 285, 615, 300};
constexpr TwipsRect CbStartPlace{2280, 120, 1095, 495};
constexpr TwipsRect CbEndPlace{3480, 120, 1095, 495};

constexpr qreal LabelPoints = 11.25;

// What each style looks like, for the style list's tooltips; in list order.
constexpr const char* StyleLooks[] = {
    QT_TRANSLATE_NOOP("ControlPanel", "A: chrome pipes on riveted plates"),
    QT_TRANSLATE_NOOP("ControlPanel", "B: raised gold bars on bevelled gold blocks"),
    QT_TRANSLATE_NOOP("ControlPanel", "C: black rods on red-brown wood panels"),
    QT_TRANSLATE_NOOP("ControlPanel", "D: a red wire in grooves of light-grey tiles"),
    QT_TRANSLATE_NOOP("ControlPanel", "E: yellow bars on green blocks"),
    QT_TRANSLATE_NOOP("ControlPanel", "F: engraved channels in embossed grey panels"),
    QT_TRANSLATE_NOOP("ControlPanel", "G: raised cyan lines on flat teal"),
    QT_TRANSLATE_NOOP("ControlPanel", "H: carved paths in green marble"),
    QT_TRANSLATE_NOOP("ControlPanel", "I: carved grooves in terracotta wood"),
    QT_TRANSLATE_NOOP("ControlPanel", "J: engraved outlines on brushed brass"),
};
static_assert(std::size(StyleLooks) == StyleCount);

// For the texts marked in the tables here and in the key table.
QString Tr(const char* text) { return QCoreApplication::translate("ControlPanel", text); }

QComboBox* MakeList(QWidget* parent, const char* name, int first, int last, bool numbered) {
    auto* list = new DropDownList(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (int entry = first; entry <= last; ++entry) {
        const QString text = numbered ? QString::number(entry) : QString(QChar('A' + entry));
        list->addItem(text, numbered ? entry : 0);
    }
    list->setCurrentIndex(-1);  // nothing chosen until start-up
    return list;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QWidget* buddy, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    label->setFont(font);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

ControlPanel::ControlPanel(QWidget* window, const QString& labelFamily) {
    static const bool accessibleFactory = (QAccessible::installFactory(&PanelAccessibleFactory), true);
    (void)accessibleFactory;
    QFont labelFont(labelFamily);
    labelFont.setPointSizeF(LabelPoints);
    labelFont.setBold(true);

    FrMenu = new QFrame(window);
    FrMenu->setObjectName(QStringLiteral("FrMenu"));
    FrMenu->setFrameShape(QFrame::NoFrame);
    // The same entry counts as the save file accepts.
    CmType = MakeList(FrMenu, "CmType", 0, StyleCount - 1, false);
    CmWidth = MakeList(FrMenu, "CmWidth", SmallestAreaSize, LargestAreaSize, true);
    CmHeight = MakeList(FrMenu, "CmHeight", SmallestAreaSize, LargestAreaSize, true);
    Label1 = MakeLabel(FrMenu, "Label1", Tr(Caption::Type), CmType, labelFont);
    LbWidth = MakeLabel(FrMenu, "LbWidth", Tr(Caption::Width), CmWidth, labelFont);
    LbHeight = MakeLabel(FrMenu, "LbHeight", Tr(Caption::Height), CmHeight, labelFont);
    CbStart = MakeButton(FrMenu, "CbStart", Tr(Caption::Start));
    CbEnd = MakeButton(FrMenu, "CbEnd", Tr(Caption::End));
    CbStart->setDefault(true);  // Enter presses it; the window routes the key

    QWidget::setTabOrder(CmType, CmWidth);
    QWidget::setTabOrder(CmWidth, CmHeight);
    QWidget::setTabOrder(CmHeight, CbStart);
    QWidget::setTabOrder(CbStart, CbEnd);
    // The style list has the focus from the start, ringed from the first paint.
    CmType->setFocus(Qt::OtherFocusReason);
    Ring = new FocusRing(window, {CmType, CmWidth, CmHeight, CbStart, CbEnd});

    places_ = {
        {FrMenu, FrMenuPlace},     {Label1, Label1Place},   {CmType, CmTypePlace},
        {LbWidth, LbWidthPlace},   {CmWidth, CmWidthPlace}, {LbHeight, LbHeightPlace},
        {CmHeight, CmHeightPlace}, {CbStart, CbStartPlace}, {CbEnd, CbEndPlace},
    };
    DescribeControls();
}

void ControlPanel::Place(std::int16_t twipsX, std::int16_t twipsY) {
    std::vector<std::pair<QLabel*, int>> captions;
    for (const auto& [control, place] : places_) {
        const int left = PixelsFromTwips(place.left, twipsX);
        const int top = PixelsFromTwips(place.top, twipsY);
        const int width = PixelsFromTwips(place.width, twipsX);
        int height = PixelsFromTwips(place.height, twipsY);
        if (qobject_cast<QComboBox*>(control)) height = control->sizeHint().height();  // follows its font
        if (auto* label = qobject_cast<QLabel*>(control)) captions.emplace_back(label, width);
        control->setGeometry(left, top, width, height);
    }
    FitCaptions(captions);
    Ring->Follow();
}

// The boxes were measured for one font; another one, or a longer word in
// another language, may draw a caption wider, and then it is set smaller
// rather than cut off. The three captions read as one row, so they all take
// the size of the one that needs the most room.
void ControlPanel::FitCaptions(const std::vector<std::pair<QLabel*, int>>& captions) {
    qreal points = LabelPoints;
    for (const auto& [label, boxWidth] : captions)
        points = std::min(points, CaptionPoints(label->text(), label->font(), boxWidth, LabelPoints, label));
    for (const auto& [label, boxWidth] : captions) {
        if (label->font().pointSizeF() == points) continue;
        QFont font = label->font();
        font.setPointSizeF(points);
        label->setFont(font);
    }
}

QComboBox* ControlPanel::ListFor(ChoiceList list) const {
    switch (list) {
        case ChoiceList::Type: return CmType;
        case ChoiceList::Width: return CmWidth;
        case ChoiceList::Height: return CmHeight;
    }
    return CmType;
}

// Names and descriptions for screen readers: the lists' short entries ("A",
// "3") say nothing on their own, so a list is named by its label and its
// entry is its value; each style's entry describes the look.
void ControlPanel::DescribeControls() {
    struct Description {
        QWidget* control;
        const char* name;
        const char* description;
    };
    const Description descriptions[] = {
        //: The style list's name for screen readers.
        {CmType, QT_TRANSLATE_NOOP("ControlPanel", "Type"),
         QT_TRANSLATE_NOOP("ControlPanel", "Tile style: the look of the tiles, A to J.")},
        {CmWidth, QT_TRANSLATE_NOOP("ControlPanel", "Width"),
         QT_TRANSLATE_NOOP("ControlPanel", "Play area width in cells, 2 to 8. A change deals a new game.")},
        {CmHeight, QT_TRANSLATE_NOOP("ControlPanel", "Height"),
         QT_TRANSLATE_NOOP("ControlPanel", "Play area height in cells, 2 to 8. A change deals a new game.")},
        //: The button that deals a new game, for screen readers.
        {CbStart, QT_TRANSLATE_NOOP("ControlPanel", "Start"), QT_TRANSLATE_NOOP("ControlPanel", "Deals a new game.")},
        //: The button that closes the window, for screen readers.
        {CbEnd, QT_TRANSLATE_NOOP("ControlPanel", "End"),
         QT_TRANSLATE_NOOP("ControlPanel", "Saves the game and closes the window.")},
    };
    for (const Description& d : descriptions) {
        d.control->setAccessibleName(Tr(d.name));
        d.control->setAccessibleDescription(Tr(d.description));
    }
    for (int style = 0; style < CmType->count(); ++style) {
        CmType->setItemData(style, Tr(StyleLooks[style]), Qt::ToolTipRole);
        CmType->setItemData(style, Tr(StyleLooks[style]), Qt::AccessibleDescriptionRole);
    }
    CmType->setToolTip(QCoreApplication::translate("ControlPanel", "The look of the tiles"));
    CmWidth->setToolTip(QCoreApplication::translate("ControlPanel",
                                                    "Width of the play area; a change deals a new game"));
    CmHeight->setToolTip(QCoreApplication::translate("ControlPanel",
                                                     "Height of the play area; a change deals a new game"));
}

}  // namespace flumox
