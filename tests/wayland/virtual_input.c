// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* A pointer and a keyboard for a Wayland compositor that has neither, as
 * the smoke test plays with them: devices made through the compositor's
 * virtual pointer and virtual keyboard protocols, whose events reach the
 * windows as a mouse's and a keyboard's would. Both stay on the seat for as
 * long as the program runs: a device that comes and goes with each key
 * loses keys, and makes the compositor tell the focused window that the
 * seat has no keymap.
 *
 *     virtual_input WIDTH HEIGHT
 *
 * WIDTH and HEIGHT are the size of the compositor's output layout in
 * logical pixels. Commands come on standard input, one a line:
 *
 *     move X Y        the pointer to (X, Y) of the layout
 *     click           the left button pressed and released
 *     double-click    two clicks, the second 60 ms after the first
 *     key NAME        a key pressed and released: Return, Escape or n
 *
 * It prints "ready" once the devices exist, and "ok N" once the compositor
 * has handled the Nth command, so that whoever drives it can wait for that.
 * It ends at the end of its input. */

#define _GNU_SOURCE

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

struct globals {
    struct wl_seat *seat;
    struct zwlr_virtual_pointer_manager_v1 *pointers;
    struct zwp_virtual_keyboard_manager_v1 *keyboards;
};

static void global_added(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                         uint32_t version)
{
    struct globals *found = data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !found->seat)
        found->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        found->pointers = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        found->keyboards = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
}

static void global_removed(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

/* Milliseconds of the monotonic clock, as input devices stamp their events:
 * the receiving toolkit tells a double-click from two clicks by them. */
static uint32_t now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

/* A US keyboard, which the compositor compiles from its keyboard data. */
static const char keymap[] = "xkb_keymap {\n"
                             "    xkb_keycodes { include \"evdev\" };\n"
                             "    xkb_types { include \"complete\" };\n"
                             "    xkb_compat { include \"complete\" };\n"
                             "    xkb_symbols { include \"pc+us\" };\n"
                             "};\n";

static int send_keymap(struct zwp_virtual_keyboard_v1 *keyboard)
{
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, keymap, sizeof keymap) != (ssize_t)sizeof keymap)
        return -1;
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, sizeof keymap);
    close(fd);
    return 0;
}

static int key_code(const char *name)
{
    static const struct {
        const char *name;
        int code;
    } keys[] = {{"Return", KEY_ENTER}, {"Escape", KEY_ESC}, {"n", KEY_N}};
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i)
        if (strcmp(name, keys[i].name) == 0)
            return keys[i].code;
    return -1;
}

static void click(struct zwlr_virtual_pointer_v1 *pointer, uint32_t time)
{
    zwlr_virtual_pointer_v1_button(pointer, time, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    zwlr_virtual_pointer_v1_button(pointer, time, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
}

int main(int argc, char **argv)
{
    if (argc != 3 || atoi(argv[1]) <= 0 || atoi(argv[2]) <= 0) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const uint32_t width = (uint32_t)atoi(argv[1]), height = (uint32_t)atoi(argv[2]);

    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual_input: no Wayland display\n");
        return 1;
    }
    struct globals found = {NULL, NULL, NULL};
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &found);
    if (wl_display_roundtrip(display) < 0 || !found.seat || !found.pointers || !found.keyboards) {
        fprintf(stderr,
                "virtual_input: the compositor offers no seat, virtual pointer or virtual keyboard\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1 *pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(found.pointers, found.seat);
    struct zwp_virtual_keyboard_v1 *keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(found.keyboards, found.seat);
    if (send_keymap(keyboard) < 0 || wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "virtual_input: the compositor refused the devices\n");
        return 1;
    }
    printf("ready\n");
    fflush(stdout);

    char line[128], name[32];
    unsigned handled = 0, x, y;
    while (fgets(line, sizeof line, stdin)) {
        if (sscanf(line, "move %u %u", &x, &y) == 2) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (strcmp(line, "click\n") == 0) {
            click(pointer, now());
        } else if (strcmp(line, "double-click\n") == 0) {
            // Stamped as a person's double-click, however late the
            // compositor or the game gets to it on a busy machine.
            const uint32_t first = now();
            click(pointer, first);
            click(pointer, first + 60);
        } else if (sscanf(line, "key %31s", name) == 1 && key_code(name) >= 0) {
            zwp_virtual_keyboard_v1_key(keyboard, now(), key_code(name), WL_KEYBOARD_KEY_STATE_PRESSED);
            zwp_virtual_keyboard_v1_key(keyboard, now(), key_code(name), WL_KEYBOARD_KEY_STATE_RELEASED);
        } else {
            fprintf(stderr, "virtual_input: unknown command: %s", line);
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "virtual_input: the compositor went away\n");
            return 1;
        }
        printf("ok %u\n", ++handled);
        fflush(stdout);
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwp_virtual_keyboard_manager_v1_destroy(found.keyboards);
    zwlr_virtual_pointer_manager_v1_destroy(found.pointers);
    wl_seat_destroy(found.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
