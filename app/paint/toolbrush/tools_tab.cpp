// The Tools tab: the options of the current tool.
#include "app/paint/brush/tool_settings.h"
#include "app/paint/selection/deformation.h"
#include "app/paint/selection/floating.h"
#include "app/paint/selection/transforms.h"
#include "app/paint/toolbrush/pen_files.h"
#include "app/paint/toolbrush/tabs.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/paint/tools/tool_state.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/status_bar.h"
#include "app/shell/view/image_window.h"
#include "common/win/text.h"

namespace {

constexpr const char* paintUsingNames[] = {"Mouse", "Keyboard"};
// From here to deformKindNames the position of a name is the value of its setting: FillList
// selects by the setting cast to int, and ChooseToolOption casts the index back. A new name must
// go in the same place as its enumerator.
constexpr const char* cursorAnchorNames[] = {"Middle", "Up-Left", "Up-Right", "Down-Left", "Down-Right"};
constexpr const char* shapeNames[] = {"Rectangle", "Line", "Ellipse", "Circle"};
constexpr const char* filledNames[] = {"Empty", "Filled"};
constexpr const char* drawPositionNames[] = {"Middle", "Outside", "Inside"};
constexpr const char* fillStyleNames[] = {"Normal", "Global", "X-Direct", "Color"};
constexpr const char* selectionTypeNames[] = {"Rectangle", "Circle", "Ellipse", "MultiLine", "Points"};
constexpr const char* deformKindNames[] = {"Rotate", "PerspX", "PerspY", "ClipX", "ClipY", "ClipXY", "SkewX", "SkewY"};
constexpr const char* noTextureName[] = {"None"};

// The trackbar's middle stands for an angle of 0.
constexpr int noDegrees = 360;
// Degrees positions run from 0 to 720: 360 is no turn, 450 is an angle of 90, and 0 is one of
// -360.
constexpr Range degreesRange{0, 2 * noDegrees}, fadeRange{0, 254};

Deformation deformKind = Deformation::Rotate;
// Holds the trackbar's position and not the angle. It is the last position that was accepted, to
// which a refused slide returns.
int deformDegrees = noDegrees;

// The selection brush has one intensity for rectangles and one for the other types.
int selectIntensityRect = 50, selectIntensityRound = 10;

// `selected` is `auto` so that enums, a bool and plain numbers all go through the same cast.
void FillList(ToolBrushControl id, std::span<const char* const> names, auto selected) {
    FillCombo(toolBrushWindow, id, names, static_cast<int>(selected));
}

std::string ZoomName(int zoom) {
    // Zooms below the actual size get a minus sign, so a factor of 2 reads "-2 x Size" on that
    // side and "+2 x Size" on the other.
    return zoom == actualSizeZoom ? "Size Image"
                                  : Format("%c%d x Size", zoom < actualSizeZoom ? '-' : '+', zoomFactor[zoom]);
}

// Ellipses and circles take a round tip, rectangles and lines a square one. The mask has to be
// rebuilt after the style is set, and the Brush tab is then brought into line with it.
void ChooseShape(ObjectShape shape) {
    objectShape = shape;
    const bool round = shape == ObjectShape::Ellipse || shape == ObjectShape::Circle;
    toolSettings[shapeSlot].settings.style = round ? circleStyle : squareStyle;
    BuildBrushMask(shapeSlot);
    SyncBrushControls();
}

// Carries the intensity across a change between rectangles and the other types. If the user has
// set 70 for Rectangle, choosing Circle stores the 70 and loads the 10 kept for round types; going
// back stores the 10 and brings the 70 back. A change from Circle to Ellipse only records the
// type, so intensity and mask stay as they are.
void ChooseSelectionType(SelectionType type) {
    const bool wasRound = std::exchange(selectionType, type) != SelectionType::Rectangle;
    const bool round = type != SelectionType::Rectangle;
    if (round == wasRound)
        return;
    BrushSettings& brush = toolSettings[selectionSlot].settings;
    (wasRound ? selectIntensityRound : selectIntensityRect) = brush.intensity;
    brush.intensity = round ? selectIntensityRound : selectIntensityRect;
    brush.style = round ? circleStyle : squareStyle;
    BuildBrushMask(selectionSlot);
    SyncBrushControls();
}

// Index 0 is "None" and needs no file. When loading fails, paperTexture keeps its old value, and
// the last line moves the list back to it.
void ChoosePaperTexture(int index) {
    const std::string name = ComboItemText(toolBrushWindow, paperTextureListId, index);
    if (index == 0 || LoadActiveBrushData(DataPath(DataKind::Airbrush, name)))
        paperTexture = index;
    SelectComboItem(toolBrushWindow, paperTextureListId, paperTexture);
}

// Tells the user in the status bar why nothing happens, so callers need no message of their own.
bool RequireSelection() {
    if (!floatActive())
        SetStatusText(StatusPart::Message, "Valid only for a Selected, 24 bit image");
    return floatActive();
}

}  // namespace

void SetUpToolsTab() {
    for (int zoom = smallestZoom; zoom <= largestZoom; ++zoom)
        AddComboItem(toolBrushWindow, zoomListId, ZoomName(zoom), zoom);
    FillList(paintUsingListId, paintUsingNames, 0);
    EnableControls(toolBrushWindow, {paintUsingListId}, false);
    FillList(cursorAnchorListId, cursorAnchorNames, cursorAnchor);
    FillList(shapeListId, shapeNames, objectShape);
    FillList(filledListId, filledNames, objectFilled);
    FillList(drawPositionListId, drawPositionNames, drawPosition);
    FillList(fillStyleListId, fillStyleNames, fillStyle);
    FillList(selectionTypeListId, selectionTypeNames, selectionType);
    FillList(deformKindListId, deformKindNames, deformKind);
    LoadAirBrushCatalog();
    SetUpTrackbar(toolBrushWindow, degreesTrackbarId, degreesRange, deformDegrees);
    SetUpTrackbar(toolBrushWindow, fadeTrackbarId, fadeRange, fadeLevel);
}

// The texture in use is remembered by name, because its index may shift when the list is refilled.
// If "BIRD" was item 3 and an entry before it has gone, it is found again as item 2; if it has
// gone itself, the choice falls back to item 0.
void LoadAirBrushCatalog() {
    const std::string inUse = ComboItemText(toolBrushWindow, paperTextureListId, paperTexture);
    FillList(paperTextureListId, noTextureName, 0);
    // Counting starts at 1, as "None" has taken item 0.
    for (int index = 1; const std::string& name : ReadCatalog(DataKind::Airbrush))
        AddComboItem(toolBrushWindow, paperTextureListId, CatalogEntry(name), index++);
    paperTexture = FindComboItem(toolBrushWindow, paperTextureListId, inUse).value_or(0);
    SelectComboItem(toolBrushWindow, paperTextureListId, paperTexture);
}

void SyncToolOptions() {
    ShowActiveZoom();
    CheckRadioButton(toolBrushWindow, clearMaskRadioId, addMaskRadioId,
                     maskPaintAdd ? addMaskRadioId : clearMaskRadioId);
}

void ShowActiveZoom() {
    SelectComboItem(toolBrushWindow, zoomListId, ActiveSlot().view.slotZoom);
}

void SlideDegrees(int position) {
    // A position that is already in effect must not deform the selection again.
    if (position == deformDegrees)
        return;
    // Position 405 asks for an angle of 45. The new position is kept only if the deformation
    // succeeds; otherwise the line below puts the trackbar back to the old one.
    if (RequireSelection() && DeformSelection(deformKind, position - noDegrees))
        deformDegrees = position;
    SetTrackbarPosition(toolBrushWindow, degreesTrackbarId, deformDegrees);
}

void SlideFade(int position) {
    // An image that is not true colour ends the call without a message. With no image at all the
    // call goes on to RequireSelection, which decides whether to report.
    if (HasImage() && !ActiveSlot().IsTrueColor())
        return;
    if (RequireSelection())
        FadeSelection(position);
    else
        ResetFadeTrackbar();
}

// Both must change together: with a stale deformDegrees, SlideDegrees would ignore a slide to the
// old position.
void ResetDegreesTrackbar() {
    deformDegrees = noDegrees;
    SetTrackbarPosition(toolBrushWindow, degreesTrackbarId, noDegrees);
}

// Moves the trackbar only; fadeLevel is not changed here.
void ResetFadeTrackbar() {
    SetTrackbarPosition(toolBrushWindow, fadeTrackbarId, fadeRange.low);
}

// Most options are just stored for later use. Shape and selection type may also rebuild a brush
// mask, a texture has to be loaded first, and a zoom is passed on to SetZoom. Other lists are
// ignored.
void ChooseToolOption(int listId, int index) {
    switch (listId) {
    case zoomListId: SetZoom(index); break;
    case cursorAnchorListId: cursorAnchor = static_cast<CursorAnchor>(index); break;
    case shapeListId: ChooseShape(static_cast<ObjectShape>(index)); break;
    case filledListId: objectFilled = index != 0; break;
    case drawPositionListId: drawPosition = static_cast<DrawPosition>(index); break;
    case fillStyleListId: fillStyle = static_cast<FillStyle>(index); break;
    case paperTextureListId: ChoosePaperTexture(index); break;
    case selectionTypeListId: ChooseSelectionType(static_cast<SelectionType>(index)); break;
    case deformKindListId: deformKind = static_cast<Deformation>(index); break;
    }
}

LRESULT CmdDeformUndoUpdate(HWND, WORD id, WORD, HWND) {
    if (id == undoDeformButtonId)
        UndoSelectionDeform();
    else
        ApplySelectionDeform();
    return 0;
}

LRESULT CmdMaskMode(HWND, WORD id, WORD, HWND) {
    // Must be set before SyncToolOptions, which checks the radio button according to this flag.
    maskPaintAdd = id == addMaskRadioId;
    SyncToolOptions();
    return 0;
}
