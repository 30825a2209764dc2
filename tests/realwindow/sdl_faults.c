/* Makes one SDL call of the real program fail, loaded into it with LD_PRELOAD, to show what
 * the program does then. MONOSTABIL_SDL_FAULT names the call:
 *   surface  the window has no surface of its own (as on a screen SDL has no format for)
 *   present  showing the picture in the window fails
 *   wait     waiting for the window's events fails at once, every time
 * Every other call, and every call without the variable, goes to SDL. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

/* The next definition of `name`, SDL's own. Copied, as ISO C converts no object pointer to a
 * function pointer. */
#define SDL_CALL(name)                         \
  __typeof__(&name) name##_sdl;                \
  do {                                         \
    void* found = dlsym(RTLD_NEXT, #name);     \
    memcpy(&name##_sdl, &found, sizeof found); \
  } while (0)

static int Fails(const char* call) {
  const char* fault = getenv("MONOSTABIL_SDL_FAULT");
  return fault != NULL && strcmp(fault, call) == 0;
}

SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
  if (Fails("surface")) {
    SDL_SetError("injected: no window surface");
    return NULL;
  }
  SDL_CALL(SDL_GetWindowSurface);
  return SDL_GetWindowSurface_sdl(window);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  if (Fails("present")) {
    return SDL_SetError("injected: the picture cannot be shown");
  }
  SDL_CALL(SDL_UpdateWindowSurface);
  return SDL_UpdateWindowSurface_sdl(window);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  if (Fails("present")) {
    return SDL_SetError("injected: the picture cannot be shown");
  }
  SDL_CALL(SDL_UpdateWindowSurfaceRects);
  return SDL_UpdateWindowSurfaceRects_sdl(window, rects, count);
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  if (Fails("wait")) {
    SDL_SetError("injected: the event queue failed");
    return 0;
  }
  SDL_CALL(SDL_WaitEventTimeout);
  return SDL_WaitEventTimeout_sdl(event, timeout);
}
