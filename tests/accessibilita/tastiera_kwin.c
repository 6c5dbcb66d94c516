/* Keys as KWin's own fake input device types them on Wayland: by evdev key code through the
 * org_kde_kwin_fake_input protocol, which KWin offers only to a program that a desktop file of
 * the session names with that interface (X-KDE-Wayland-Interfaces), as Plasma grants it to its
 * own trusted tools. KWin takes them as a keyboard's keys: its key map, its shortcuts, the
 * focused window.
 *
 * It reads commands from its input, one a line, "CODE STATE" (evdev code, 1 down, 0 up), sends
 * each, waits until KWin has handled it (a round trip) and answers "ok CODE STATE" on its
 * output. It starts with "ready" once the global is bound and authenticated, and ends at the end
 * of its input. Where KWin does not offer the global to it, it says so on its error output and
 * ends with status 3; other failures end with status 1. */

#define _POSIX_C_SOURCE 200809L

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

/* keyboard_key came with version 4 of the protocol. */
enum { VERSIONE_TASTI = 4 };

struct stato {
    struct org_kde_kwin_fake_input* immissione;
};

static void globale(void* dati, struct wl_registry* registro, uint32_t nome,
                    const char* interfaccia, uint32_t versione) {
    struct stato* stato = dati;
    if (strcmp(interfaccia, org_kde_kwin_fake_input_interface.name) == 0 &&
        versione >= VERSIONE_TASTI && stato->immissione == NULL) {
        stato->immissione =
            wl_registry_bind(registro, nome, &org_kde_kwin_fake_input_interface, VERSIONE_TASTI);
    }
}

static void globale_tolto(void* dati, struct wl_registry* registro, uint32_t nome) {
    (void)dati;
    (void)registro;
    (void)nome;
}

static const struct wl_registry_listener ascolto = {
    .global = globale,
    .global_remove = globale_tolto,
};

/* Sends the commands of the input until its end: 0, or 1 on a failure. */
static int leggi_comandi(struct wl_display* schermo, struct org_kde_kwin_fake_input* immissione) {
    char* riga = NULL;
    size_t lunghezza = 0;
    int stato = 0;
    while (getline(&riga, &lunghezza, stdin) != -1) {
        unsigned codice, giu;
        char resto;
        if (sscanf(riga, "%u %u %c", &codice, &giu, &resto) != 2 || giu > 1) {
            fprintf(stderr, "tastiera_kwin: not \"CODE 1\" or \"CODE 0\": %s", riga);
            stato = 1;
            break;
        }
        org_kde_kwin_fake_input_keyboard_key(immissione, codice, giu);
        if (wl_display_roundtrip(schermo) < 0) {
            fprintf(stderr, "tastiera_kwin: the compositor closed the connection\n");
            stato = 1;
            break;
        }
        printf("ok %u %u\n", codice, giu);
        fflush(stdout);
    }
    free(riga);
    return stato;
}

int main(void) {
    struct wl_display* schermo = wl_display_connect(NULL);
    if (schermo == NULL) {
        perror("tastiera_kwin: no Wayland display (WAYLAND_DISPLAY)");
        return 1;
    }
    struct stato stato = {0};
    int esito = 0;
    struct wl_registry* registro = wl_display_get_registry(schermo);
    wl_registry_add_listener(registro, &ascolto, &stato);
    if (wl_display_roundtrip(schermo) < 0) {
        fprintf(stderr, "tastiera_kwin: the compositor's registry could not be read\n");
        esito = 1;
    } else if (stato.immissione == NULL) {
        fprintf(stderr,
                "tastiera_kwin: the compositor offers this program no %s of version %d "
                "or later\n",
                org_kde_kwin_fake_input_interface.name, VERSIONE_TASTI);
        esito = 3;
    } else {
        /* KWin drops a device's events until it has asked. */
        org_kde_kwin_fake_input_authenticate(stato.immissione, "Sorvanta's tests",
                                             "keys of the screen-reader tests");
        if (wl_display_roundtrip(schermo) < 0) {
            fprintf(stderr, "tastiera_kwin: the compositor closed the connection on "
                            "authenticating\n");
            esito = 1;
        } else {
            printf("ready\n");
            fflush(stdout);
            esito = leggi_comandi(schermo, stato.immissione);
        }
    }
    if (stato.immissione != NULL) {
        org_kde_kwin_fake_input_destroy(stato.immissione);
    }
    wl_registry_destroy(registro);
    wl_display_disconnect(schermo);
    return esito;
}
