/*
 * Turns libjpeg's fatal errors into a jump to `recovery` and silences its messages.
 */
#include "codecs/jpeg/jpeg_errors.h"

#include "codecs/complaint.h"
#include "common/win/text.h"

JpegErrors::JpegErrors() {
    // This sets the same two members, so the replacements have to follow it.
    jpeg_std_error(this);
    error_exit = JpegErrorExit;
    output_message = [](jpeg_common_struct*) {};
}

void JpegErrorExit(jpeg_common_struct* object) {
    std::longjmp(static_cast<JpegErrors*>(object->err)->recovery, 1);
}

void ComplainCannotOpen(const char* path) {
    Complain(Format("can't open %s\n", path), MB_ICONERROR);
}
