/*
 * Checks where the layout groups place their children and how a ContentSizeFitter sizes the group
 * itself. The tests build a small hierarchy under a canvas, set the group's fields, then let the
 * layout run and compare positions and sizes with sums worked out by hand. Layout normally happens
 * in world.Step; the ticker test calls LayoutRebuilder instead to get the result at once. Rects
 * read before either of these still hold their old values.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

class LayoutGroups : public uitest::UiWorld {
protected:
    // The new rect gets no size of its own, only preferences on its LayoutElement: the given width
    // and a height of 50. The parent's group turns these into a real size at the next layout.
    RectTransform* Child(RectTransform* parent, const std::string& name, float preferredWidth) {
        RectTransform* rect = RectTransform::Create(name, parent->transform());
        auto* element = rect->gameObject()->AddComponent<LayoutElement>();
        element->preferredWidth = preferredWidth;
        element->preferredHeight = 50;
        return rect;
    }
    // Left edge in the parent's space, measured from the parent's left edge.
    static float LeftIn(const RectTransform& parent, const RectTransform& child) {
        return child.transform()->localPosition().x + child.rect().xMin() - parent.rect().xMin();
    }
    // Both overflow modes are set to Overflow so that the label is not wrapped or cut to whatever
    // rect it has when it is measured.
    Text* Label(RectTransform* parent, const std::string& value) {
        auto* text = RectTransform::Create("Label", parent->transform())->gameObject()->AddComponent<Text>();
        text->font = AssetRef<Font>(&uitest::ShippedFont());
        text->fontSize = 30;
        text->horizontalOverflow = HorizontalWrapMode::Overflow;
        text->verticalOverflow = VerticalWrapMode::Overflow;
        text->text = value;
        return text;
    }
};

} // namespace

// With padding 20 and spacing 10 the left edges are 20, then 20 + 100 + 10 = 130, then 130 + 200 +
// 10 = 340. Counting the hidden child would push C a further 510 units to the right.
TEST_F(LayoutGroups, HorizontalRowSharesSpareRoomOnlyWhenAskedTo) {
    RectTransform* row = MakeRect("Row", canvas, {0, 0}, {600, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding.left = 20;
    group->spacing = 10;
    group->childForceExpandWidth = false;
    RectTransform* a = Child(row, "A", 100);
    RectTransform* b = Child(row, "B", 200);
    RectTransform* hidden = Child(row, "Hidden", 500);
    hidden->gameObject()->SetActive(false);
    RectTransform* c = Child(row, "C", 100);
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(LeftIn(*row, *a), 20);
    EXPECT_FLOAT_EQ(LeftIn(*row, *b), 130);
    EXPECT_FLOAT_EQ(LeftIn(*row, *c), 340) << "inactive children take no room";
    EXPECT_FLOAT_EQ(b->rect().width, 200);
    EXPECT_FLOAT_EQ(b->rect().height, 100) << "the group controls and expands the height";

    group->childForceExpandWidth = true;
    world.Step(1.0f / 60.0f);
    // The row ends at 340 + 100 = 440, which leaves 160 of the 600 units. The three active
    // children share it equally, about 53.33 each, so A becomes 153.33 wide and C ends flush with
    // the row's right edge.
    EXPECT_NEAR(a->rect().width, 100 + 160.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(LeftIn(*row, *c), 600 - 100 - 160.0f / 3.0f, 1e-3f);
}

TEST_F(LayoutGroups, GridFillsRowsFromTheCorner) {
    RectTransform* board = MakeRect("Board", canvas, {0, 0}, {500, 500});
    auto* grid = board->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Four columns would fit, as 4 * 100 + 3 * 10 is 430 of 500 units, so the fifth slot shows
    // that the fixed count decides and not the room.
    grid->constraintCount = 3;
    std::vector<RectTransform*> slots;
    for (int i = 0; i < 5; ++i) slots.push_back(RectTransform::Create("Slot" + std::to_string(i), board->transform()));
    world.Step(1.0f / 60.0f);
    const Vector3 first = slots[0]->transform()->localPosition();
    EXPECT_FLOAT_EQ(first.x, -250 + 50);
    EXPECT_FLOAT_EQ(first.y, 250 - 50);
    // Index 4 is the second column of the second row with three columns. One cell plus spacing is
    // 110, so its centre is one such step right of and below the first; y grows upwards, hence the
    // minus.
    const Vector3 fifth = slots[4]->transform()->localPosition();
    EXPECT_FLOAT_EQ(fifth.x, -250 + 50 + 110);
    EXPECT_FLOAT_EQ(fifth.y, 250 - 50 - 110);
    EXPECT_EQ(slots[4]->rect().size(), Vector2(100, 100));
}

TEST_F(LayoutGroups, FittedItemKnowsItsWidthRightAfterItsTextChanges) {
    // A ticker item: two names side by side; its width follows them.
    RectTransform* item = MakeRect("Item", canvas, {0, 0}, {10, 10});
    auto* row = item->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 40;
    row->childForceExpandWidth = false;
    item->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Text* winner = Label(item, "Ironclad");
    Text* loser = Label(item, "Rust");
    // The item starts 10 units wide and no frame is stepped, so the new width can come only from
    // this call.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*item);
    const float width = item->rect().width;
    EXPECT_NEAR(width, winner->preferredWidth() + 40 + loser->preferredWidth(), 1e-3f);

    loser->text = "Rust Battalion";
    LayoutRebuilder::ForceRebuildLayoutImmediate(*item);
    EXPECT_GT(item->rect().width, width + 50);
    // The second label must be moved as well as the item widened, so the rebuild has to refresh
    // both the size and the positions.
    EXPECT_NEAR(LeftIn(*item, *loser->rectTransform()), winner->preferredWidth() + 40, 1e-3f);
}

TEST_F(LayoutGroups, VerticalListWithFitterGrowsWithItsRows) {
    RectTransform* list = MakeRect("List", canvas, {0, 0}, {400, 10});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->padding.top = 10;
    column->padding.bottom = 10;
    column->spacing = 5;
    column->childForceExpandHeight = false;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) Child(list, "Row" + std::to_string(i), 300);
    world.Step(1.0f / 60.0f);
    // Two paddings of 10, four rows of 50 and three gaps of 5 add up to 235.
    EXPECT_FLOAT_EQ(list->rect().height, 10 + 4 * 50 + 3 * 5 + 10);
    // The list itself has no LayoutElement, so the search finds a row. The row prefers 300 but is
    // stretched to the list's 400, a width the vertical fit leaves alone.
    EXPECT_FLOAT_EQ(list->GetComponentInChildren<LayoutElement>()->GetComponent<RectTransform>()->rect().width, 400);
}
