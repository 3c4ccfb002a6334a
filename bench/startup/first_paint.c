/* Starts a program and reports how long it takes until a screen pixel shows the colour its
 * window paints there, then the peak resident memory of the process a second later.
 *
 *   first_paint X Y RRGGBB -- program [args...]
 *
 * Prints "first_paint_ms <ms>" and "peak_rss_kb <kB>"; the program is ended afterwards. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static long PeakRss(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  long kb = -1;
  while (fgets(line, sizeof line, f))
    if (strncmp(line, "VmHWM:", 6) == 0) kb = strtol(line + 6, NULL, 10);
  fclose(f);
  return kb;
}

int main(int argc, char** argv) {
  if (argc < 6 || strcmp(argv[4], "--") != 0) {
    fprintf(stderr, "usage: %s X Y RRGGBB -- program [args...]\n", argv[0]);
    return 2;
  }
  const int x = atoi(argv[1]), y = atoi(argv[2]);
  const unsigned long want = strtoul(argv[3], NULL, 16);
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "no X display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);

  const double start = Now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[5], argv + 5);
    _exit(127);
  }
  double painted = -1;
  while (Now() - start < 20000) {
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image) {
      const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
      XDestroyImage(image);
      if (pixel == want) {
        painted = Now() - start;
        break;
      }
    }
    int status;
    if (waitpid(child, &status, WNOHANG) == child) {
      fprintf(stderr, "the program ended before painting\n");
      return 1;
    }
    usleep(500);
  }
  usleep(1000 * 1000);
  const long rss = PeakRss(child);
  kill(child, SIGTERM);
  waitpid(child, NULL, 0);
  XCloseDisplay(display);
  if (painted < 0) {
    fprintf(stderr, "no paint within 20 s\n");
    return 1;
  }
  printf("first_paint_ms %.1f\npeak_rss_kb %ld\n", painted, rss);
  return 0;
}
