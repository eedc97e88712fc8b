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
 *     virtual_input WIDTH HEIGHT [keyboard]
 *
 * WIDTH and HEIGHT are the size of the compositor's output layout in
 * logical pixels; with "keyboard", there is a keyboard only, and the seat
 * no pointer at all. Commands come on standard input, one a line:
 *
 *     move X Y        the pointer to (X, Y) of the layout
 *     click           the left button pressed and released
 *     right-click     the right button pressed and released
 *     double-click    two clicks, the second 60 ms after the first
 *     key NAME        a key pressed and released, held with the modifiers
 *                     its name begins with: Return, space, Tab, Left, F2,
 *                     F10, Menu (the context-menu key),
 *                     a letter or a digit..., ctrl+q, shift+Tab, alt+n
 *     type TEXT       each letter of TEXT typed in turn (Shift for capitals)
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

/* The Linux key codes of the letters, in the alphabet's order. */
static const int letters[26] = {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I,
                                KEY_J, KEY_K, KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R,
                                KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};

static int key_code(const char *name)
{
    static const struct {
        const char *name;
        int code;
    } keys[] = {{"Return", KEY_ENTER}, {"Escape", KEY_ESC},  {"space", KEY_SPACE}, {"Tab", KEY_TAB},
                {"Left", KEY_LEFT},    {"Right", KEY_RIGHT}, {"Up", KEY_UP},       {"Down", KEY_DOWN},
                {"Home", KEY_HOME},    {"End", KEY_END},     {"F2", KEY_F2},       {"F10", KEY_F10},
                {"Menu", KEY_COMPOSE}, {"1", KEY_1},         {"2", KEY_2},         {"3", KEY_3},
                {"4", KEY_4},          {"5", KEY_5},         {"6", KEY_6},         {"7", KEY_7},
                {"8", KEY_8},          {"9", KEY_9},         {"0", KEY_0}};
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i)
        if (strcmp(name, keys[i].name) == 0)
            return keys[i].code;
    if (name[0] >= 'a' && name[0] <= 'z' && name[1] == '\0')
        return letters[name[0] - 'a'];
    return -1;
}

/* A modifier a key's name may begin with: its key, and its bit in the US
 * keymap's modifiers (Shift, Control, Mod1). */
static const struct {
    const char *prefix;
    int code;
    uint32_t mask;
} modifiers[] = {{"shift+", KEY_LEFTSHIFT, 1}, {"ctrl+", KEY_LEFTCTRL, 4}, {"alt+", KEY_LEFTALT, 8}};

static void press(struct zwp_virtual_keyboard_v1 *keyboard, int code, int pressed)
{
    zwp_virtual_keyboard_v1_key(keyboard, now(), (uint32_t)code,
                                pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
}

/* A key, held with the modifiers its name begins with; false when there is
 * no such key. */
static int key(struct zwp_virtual_keyboard_v1 *keyboard, const char *name)
{
    uint32_t mask = 0;
    int held[3], count = 0;
    for (int found = 1; found;) {
        found = 0;
        for (size_t i = 0; i < sizeof modifiers / sizeof modifiers[0]; ++i)
            if (strncmp(name, modifiers[i].prefix, strlen(modifiers[i].prefix)) == 0 && count < 3) {
                held[count++] = modifiers[i].code;
                mask |= modifiers[i].mask;
                name += strlen(modifiers[i].prefix);
                found = 1;
            }
    }
    const int code = key_code(name);
    if (code < 0)
        return 0;
    for (int i = 0; i < count; ++i)
        press(keyboard, held[i], 1);
    if (mask)
        zwp_virtual_keyboard_v1_modifiers(keyboard, mask, 0, 0, 0);
    press(keyboard, code, 1);
    press(keyboard, code, 0);
    for (int i = count - 1; i >= 0; --i)
        press(keyboard, held[i], 0);
    if (mask)
        zwp_virtual_keyboard_v1_modifiers(keyboard, 0, 0, 0, 0);
    return 1;
}

/* Text typed letter by letter, capitals with Shift; false at a character
 * it cannot type. */
static int type(struct zwp_virtual_keyboard_v1 *keyboard, const char *text)
{
    char name[16];
    for (; *text && *text != '\n'; ++text) {
        if (*text >= 'A' && *text <= 'Z')
            snprintf(name, sizeof name, "shift+%c", *text - 'A' + 'a');
        else
            snprintf(name, sizeof name, "%c", *text);
        if (!key(keyboard, name))
            return 0;
    }
    return 1;
}

static void press_button(struct zwlr_virtual_pointer_v1 *pointer, uint32_t time, uint32_t button)
{
    zwlr_virtual_pointer_v1_button(pointer, time, button, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    zwlr_virtual_pointer_v1_button(pointer, time, button, WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
}

static void click(struct zwlr_virtual_pointer_v1 *pointer, uint32_t time)
{
    press_button(pointer, time, BTN_LEFT);
}

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4 || atoi(argv[1]) <= 0 || atoi(argv[2]) <= 0 ||
        (argc == 4 && strcmp(argv[3], "keyboard") != 0)) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT [keyboard]\n", argv[0]);
        return 2;
    }
    const uint32_t width = (uint32_t)atoi(argv[1]), height = (uint32_t)atoi(argv[2]);
    const int keyboard_only = argc == 4;

    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual_input: no Wayland display\n");
        return 1;
    }
    struct globals found = {NULL, NULL, NULL};
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &found);
    if (wl_display_roundtrip(display) < 0 || !found.seat || (!found.pointers && !keyboard_only) ||
        !found.keyboards) {
        fprintf(stderr,
                "virtual_input: the compositor offers no seat, virtual pointer or virtual keyboard\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1 *pointer =
        keyboard_only ? NULL
                      : zwlr_virtual_pointer_manager_v1_create_virtual_pointer(found.pointers, found.seat);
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
        const int pointing = strncmp(line, "move ", 5) == 0 || strcmp(line, "click\n") == 0 ||
                             strcmp(line, "right-click\n") == 0 || strcmp(line, "double-click\n") == 0;
        if (pointing && !pointer) {
            fprintf(stderr, "virtual_input: no pointer for: %s", line);
            return 2;
        } else if (sscanf(line, "move %u %u", &x, &y) == 2) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (strcmp(line, "click\n") == 0) {
            click(pointer, now());
        } else if (strcmp(line, "right-click\n") == 0) {
            press_button(pointer, now(), BTN_RIGHT);
        } else if (strcmp(line, "double-click\n") == 0) {
            // Stamped as a person's double-click, however late the
            // compositor or the game gets to it on a busy machine.
            const uint32_t first = now();
            click(pointer, first);
            click(pointer, first + 60);
        } else if (sscanf(line, "key %31s", name) == 1 && key(keyboard, name)) {
        } else if (strncmp(line, "type ", 5) == 0 && type(keyboard, line + 5)) {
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
    if (pointer)
        zwlr_virtual_pointer_v1_destroy(pointer);
    zwp_virtual_keyboard_manager_v1_destroy(found.keyboards);
    if (found.pointers)
        zwlr_virtual_pointer_manager_v1_destroy(found.pointers);
    wl_seat_destroy(found.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
