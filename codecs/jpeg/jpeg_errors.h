// What the JPEG reader and writer do when something goes wrong.
#pragma once

#include <windows.h>

#include <csetjmp>
#include <cstdio>

// This one needs those above.
#include <jpeglib.h>

// An error manager that prints nothing and jumps to `recovery` on a fatal error.
struct JpegErrors : jpeg_error_mgr {
    JpegErrors();

    std::jmp_buf recovery;
};

[[noreturn]] void JpegErrorExit(jpeg_common_struct* object);

void ComplainCannotOpen(const char* path);
