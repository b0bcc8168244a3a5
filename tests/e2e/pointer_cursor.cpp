// Prints the cursor the X server shows at the pointer now, as "<width>x<height> hot <x>,<y>", read
// with the XFIXES extension. Exits with 2 when there is no display or no answer.
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "pointer_cursor: no display\n");
        return 2;
    }
    // The server answers cursor requests only to a client that told it the version it speaks.
    std::free(
        xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 4, 0), nullptr));
    std::unique_ptr<xcb_xfixes_get_cursor_image_reply_t, decltype(&std::free)> cursor(
        xcb_xfixes_get_cursor_image_reply(connection, xcb_xfixes_get_cursor_image(connection), nullptr),
        &std::free);
    if (!cursor) {
        std::fprintf(stderr, "pointer_cursor: no cursor image\n");
        return 2;
    }
    std::printf("%dx%d hot %d,%d\n", cursor->width, cursor->height, cursor->xhot, cursor->yhot);
    xcb_disconnect(connection);
    return 0;
}
