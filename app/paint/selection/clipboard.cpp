// The Edit menu's commands that exchange the floating selection with the clipboard.

#include "app/paint/selection/clipboard_formats.h"
#include "app/paint/selection/conversion.h"
#include "app/paint/selection/floating.h"
#include "app/paint/selection/selection_tool.h"
#include "app/paint/selection/transforms.h"
#include "app/resources/commands.h"
#include "app/shell/document/adopt.h"
#include "app/shell/frame/messages.h"
#include "app/shell/frame/status_bar.h"

namespace {

// Does `work` with the clipboard open. It returns the number of a message or 0, and so does this; the message is shown
// only afterwards, so that no other program has to wait for the user.
UINT WithClipboard(HWND owner, auto work) {
    if (!OpenClipboard(owner))
        return MSG_CANNOT_OPEN_CLIPBOARD;
    const ScopeExit close([] { CloseClipboard(); });
    return work();
}

bool Succeeded(UINT error) {
    if (error)
        ShowNumberedError(error);
    return !error;
}

// The system offers the block as CF_BITMAP too, in a form that, unlike a DIB section, other processes can read.
UINT CopySelection(HWND owner) {
    GlobalBlock block = MakeClipboardBitmap(floatPicture.dib, ActiveSlot().slotBpp);
    if (!block)
        return MSG_CANNOT_FILL_CLIPBOARD;
    return WithClipboard(owner, [&]() -> UINT {
        if (!EmptyClipboard() || !SetClipboardData(CF_DIB, block.get()))
            return MSG_CANNOT_FILL_CLIPBOARD;
        static_cast<void>(block.release());
        return 0;
    });
}

PastedImage ReadOpenClipboard() {
    const HANDLE block = GetClipboardData(CF_DIB);
    if (const Locked<const uint8_t> bytes{block})
        return ReadPackedDib({bytes.get(), GlobalSize(block)});
    return ReadDibSection(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)),
                          static_cast<HPALETTE>(GetClipboardData(CF_PALETTE)));
}

// Without a free slot the paste fails with its own message alone.
UINT PasteAsImage(PastedImage pasted) {
    Picture picture = Picture::From(std::move(pasted.dib));
    if (!picture || !FirstFreeSlot())
        return MSG_PASTE_FAILED;
    DropSelection(DropMode::Discard);
    AdoptImage({std::move(picture), pasted.depth, NextUntitledPath()});
    return 0;
}

UINT PasteAsSelection(PastedImage pasted) {
    if (!HasImage())
        return MSG_PASTE_FAILED;
    Slot& slot = ActiveSlot();
    Picture picture = Picture::From(ConvertPasted(std::move(pasted.dib), pasted.depth, slot));
    if (!picture)
        return MSG_PASTE_FAILED;
    FloatPicture(std::move(picture), slot.view.viewScroll.Origin());
    return 0;
}

UINT Paste(HWND owner, bool asNewImage) {
    const WaitCursor wait(owner);
    PastedImage pasted;
    if (const UINT error = WithClipboard(owner, [&] { return (pasted = ReadOpenClipboard()).error; }))
        return error;
    return asNewImage ? PasteAsImage(std::move(pasted)) : PasteAsSelection(std::move(pasted));
}

}  // namespace

bool PictureOnClipboard() {
    return IsClipboardFormatAvailable(CF_DIB) || IsClipboardFormatAvailable(CF_BITMAP);
}

LRESULT CmdCopy(HWND owner, WORD, WORD, HWND) {
    if (floatActive() && Succeeded(CopySelection(owner)))
        DropSelection(DropMode::Keep);
    return 0;
}

LRESULT CmdCutClear(HWND owner, WORD command, WORD, HWND) {
    if (command == IDM_CLEAR)
        DropSelection(DropMode::Discard);
    else if (floatActive() && Succeeded(CopySelection(owner)))
        DropSelection(DropMode::Cut);
    return 0;
}

LRESULT CmdPaste(HWND owner, WORD command, WORD, HWND) {
    if (PictureOnClipboard())
        Succeeded(Paste(owner, command == IDM_PASTE_NEW));
    else
        SetStatusText(StatusPart::Message, "Nothing to >>paste<< from the clipboard");
    return 0;
}

LRESULT CmdEmptyClipboard(HWND owner, WORD, WORD, HWND) {
    Succeeded(WithClipboard(owner, []() -> UINT { return EmptyClipboard() ? 0 : MSG_CANNOT_OPEN_CLIPBOARD; }));
    return 0;
}
