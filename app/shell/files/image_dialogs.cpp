/*
 * Builds the open and save dialogs for images around one hook procedure, which loads the selected
 * file and shows it in a pane. A change of selection puts the file into previewPicture, and the
 * pane is painted from there until the dialog is destroyed. ChooseFilesToOpen and ChooseFileToSave
 * remember filter and folder, ChooseImageToOpen the filter alone, and ChooseImageToSave neither.
 */
#include "app/shell/files/image_dialogs.h"

#include "app/imageops/preview/picture_pane.h"
#include "app/resources/dialogs/files.h"
#include "app/resources/strings.h"
#include "app/shell/document/adopt.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/files/file_options.h"
#include "app/shell/files/image_files.h"
#include "app/shell/frame/drawing.h"
#include "common/pixels/depth.h"
#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/text.h"

namespace {

// Up while a file is read for the preview, since a codec's message box lets further notifications in.
bool previewBusy;
Dib previewPicture;

std::string SelectedPath(HWND preview) {
    char path[MAX_PATH] = {};
    // The preview is a child of the system's dialog, so the request goes to its parent. The zeroed
    // buffer gives an empty path if nothing is written to it.
    SendMessage(GetParent(preview), CDM_GETFILEPATH, sizeof path, reinterpret_cast<LPARAM>(path));
    return path;
}

void ShowPreview(HWND preview, LoadedImage image) {
    LayerHeader& header = image.dib.header;
    SetControlText(preview, IDC_OPEN_WIDTH, Format("WIDTH  = %ld", header.biWidth));
    SetControlText(preview, IDC_OPEN_HEIGHT, Format("HEIGHT = %ld", header.biHeight));
    SetControlText(preview, IDC_OPEN_DEPTH, Format("BITS PER PIXEL = %d", image.depth));
    SetControlText(preview, IDC_OPEN_BYTES, Format("SIZE IMAGE = %lu Bytes", header.biSizeImage));

    // A 24-bit picture needs a table of colours to be shown on a palette screen. `header` refers
    // into image.dib, so the table has to be filled before the move below takes it along.
    if (screenBpp <= 8 && image.depth == 24)
        std::ranges::copy(PopularColors(image.dib), header.colors);
    previewPicture = std::move(image.dib);
}

void ClearPreview(HWND preview) {
    // Counts on the four label ids being consecutive.
    for (int label = IDC_OPEN_WIDTH; label <= IDC_OPEN_BYTES; ++label)
        SetControlText(preview, label, "0");
}

void PaintPreview(const DRAWITEMSTRUCT& pane) {
    if (previewPicture)
        PaintSqueezedPicture(pane.hwndItem, previewPicture, GetSysColorBrush(COLOR_MENUTEXT));
    else
        FillRect(pane.hDC, &pane.rcItem, GetSysColorBrush(COLOR_BTNFACE));
}

void PreviewSelectedFile(HWND preview) {
    const BusyGuard guard(previewBusy);
    if (guard.Nested())
        return;
    // Emptied before the codec runs, so a paint that comes in meanwhile fills the pane plainly
    // instead of showing the previous file.
    previewPicture = {};
    const std::string path = SelectedPath(preview);
    // The extension decides the format here, whatever filter is set. A file that cannot be opened
    // ends like one that cannot be decoded: no picture, and labels of 0.
    LoadedImage image = OpenForReading(path) ? LoadImageAs24(path, FormatFromExtension(path)) : LoadedImage{};
    if (image.dib)
        ShowPreview(preview, std::move(image));
    else
        ClearPreview(preview);
    InvalidateRect(GetDlgItem(preview, IDC_OPEN_PICTURE), nullptr, FALSE);
}

UINT_PTR CALLBACK PreviewOpenHookProc(HWND preview, UINT message, WPARAM, LPARAM lparam) {
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == CDN_SELCHANGE)
        PreviewSelectedFile(preview);
    else if (message == WM_DRAWITEM)
        PaintPreview(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    else if (message == WM_DESTROY)
        previewPicture = {};
    // Zero leaves the message to the system's default handling as well.
    return 0;
}

// A FormatId doubles as the position of its entry in the filter string, counted from 1; anything
// lower starts at the first entry.
FileDialog ImageDialog(HWND owner, const std::string& folder) {
    return {
        .owner = owner,
        .filter = IDS_IMAGE_FILTER,
        .filterIndex = std::max(static_cast<int>(formatId), 1),
        .folder = folder,
        .hook = PreviewOpenHookProc,
        .templateName = MAKEINTRESOURCE(IDD_OPEN_PREVIEW),
    };
}

ChosenFiles Remembered(ChosenFiles chosen, std::string& folder) {
    // After Cancel the filter and the folder stay as they were.
    if (chosen) {
        formatId = static_cast<FormatId>(chosen.filterIndex);
        folder = FolderOf(chosen.paths.front());
    }
    return chosen;
}

std::optional<std::string> OnlyPath(const ChosenFiles& chosen) {
    return chosen ? std::optional(chosen.paths.front()) : std::nullopt;
}

}  // namespace

FileDialog ImageOpenDialog(HWND owner) {
    return ImageDialog(owner, lastOpenFolder);
}

FileDialog ImageSaveDialog(HWND owner, const std::string& proposedPath) {
    FileDialog dialog = ImageDialog(owner, lastSaveFolder);
    dialog.title = LoadText(IDS_SAVE_TITLE);
    dialog.fileName = FileNameOf(proposedPath);
    dialog.defaultExtension = ExtensionFor(ChosenFormat(proposedPath));
    return dialog;
}

ChosenFiles ChooseFilesToOpen(const FileDialog& dialog) {
    return Remembered(RunOpenDialog(dialog), lastOpenFolder);
}

std::optional<std::string> ChooseFileToSave(const FileDialog& dialog) {
    return OnlyPath(Remembered(RunSaveDialog(dialog), lastSaveFolder));
}

// Reads the shared formatId, so for a file just chosen the dialog's filter must have been stored
// first. With GIF stored, photo.bmp counts as GIF; the extension matters when the stored value is
// no image format.
FormatId ChosenFormat(const std::string& path, FormatId otherwise) {
    const FormatId format = IsImageFormat(formatId) ? formatId : FormatFromExtension(path);
    return IsImageFormat(format) ? format : otherwise;
}

std::optional<std::string> ChooseImageToOpen(HWND owner) {
    const ChosenFiles chosen = RunOpenDialog(ImageOpenDialog(owner));
    if (chosen)
        formatId = static_cast<FormatId>(chosen.filterIndex);
    return OnlyPath(chosen);
}

std::optional<std::string> ChooseImageToSave(HWND owner) {
    return OnlyPath(RunSaveDialog(ImageSaveDialog(owner, UntitledName(untitledCounter))));
}
