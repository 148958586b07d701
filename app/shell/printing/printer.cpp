#include "app/shell/printing/printer.h"

#include <cstring>
#include <string>

#include "app/shell/document/slots.h"

OwnedDC OpenDefaultPrinter() {
    // "device,driver,port", of which the device is enough.
    char entry[1024];
    GetProfileString("windows", "device", "", entry, sizeof entry);
    const std::string device(entry, std::strcspn(entry, ","));
    if (device.empty())
        return nullptr;
    return OwnedDC(CreateDC(nullptr, device.c_str(), nullptr, Locked<DEVMODE>(devMode).get()));
}

PrinterMetrics ReadPrinterMetrics(HDC printer) {
    if (!printer)
        return {};
    const auto pageLength = [=](int physical, int printable) {
        const int length = GetDeviceCaps(printer, physical);
        return length != 0 ? length : GetDeviceCaps(printer, printable);
    };
    return {
        .page = {pageLength(PHYSICALWIDTH, HORZRES), pageLength(PHYSICALHEIGHT, VERTRES)},
        .resolution = {GetDeviceCaps(printer, LOGPIXELSX), GetDeviceCaps(printer, LOGPIXELSY)},
    };
}

bool DrawPageLayout(HDC dc, const PrinterMetrics& printer, int divisor) {
    const Dib& dib = ActiveLayer().picture.dib;
    const Size size = dib.Extent();
    const Rect place = PlaceOnPage(size, pageSetup, printer);
    if (place.Empty())
        return false;
    const SelectedPalette palette(dc, ActiveSlot().layerPalette.get());
    SetStretchBltMode(dc, COLORONCOLOR);
    return StretchDIBits(dc, place.x / divisor, place.y / divisor, place.width / divisor, place.height / divisor, 0, 0,
                         size.width, size.height, dib.bits.data(), dib.header.Info(), DIB_RGB_COLORS, SRCCOPY) > 0;
}
