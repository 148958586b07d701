// The tabs and the controls of the ToolBrush window.
#pragma once

enum class ToolBrushTab { Tools, Brush, Layers, Eye };

enum ToolBrushControl {
    tabControlId = 501,
    rollUpButtonId = 504,

    // The Tools tab.
    shapeListId = 102,
    filledListId = 103,
    fillStyleListId = 104,
    paintUsingListId = 110,
    selectionTypeListId = 111,
    paperTextureListId = 112,
    zoomListId = 114,
    deformKindListId = 116,
    cursorAnchorListId = 117,
    drawPositionListId = 119,
    degreesTrackbarId = 200,
    undoDeformButtonId = 201,
    updateDeformButtonId = 202,
    fadeTrackbarId = 203,
    objectPropertiesButtonId = 250,
    cropButtonId = 500,
    clearMaskRadioId = 509,
    addMaskRadioId = 510,

    // The Brush tab. Its trackbars and its edits are in the order of brushValues.
    brushPreviewId = 99,
    brushStyleListId = 113,
    brushFunctionListId = 115,
    sizeTrackbarId = 300,
    opacityTrackbarId,
    hardnessTrackbarId,
    intensityTrackbarId,
    stepTrackbarId,
    sizeEditId = 400,
    opacityEditId,
    hardnessEditId,
    intensityEditId,
    stepEditId,
    openPresetButtonId = 502,
    savePresetButtonId = 503,

    // The Layers tab.
    layerPercentTrackbarId = 600,
    layerThumbId = 601,
    layerBackButtonId = 602,
    insertLayerButtonId = 603,
    newLayerButtonId = 604,
    deleteLayerButtonId = 605,
    layerTreeId = 633,

    // The Eye tab.
    loupeId = 505,
    eyeZoomInButtonId = 506,
    eyeZoomOutButtonId = 507,
    eyeLockButtonId = 508,
};
