/* Times a program from exec to the map of its first top-level window with a given title.
 *   bench_map_watch TITLE TIMEOUT_SECONDS PROGRAM [ARGS...]
 * Prints "MILLISECONDS CPU_MILLISECONDS WINDOW WIDTHxHEIGHT+X+Y" and exits 0, or says what went
 * wrong and exits 1. The CPU time is the program's, all its threads together, when the map came
 * (read from /proc/PID/task/{*}/schedstat, in nanoseconds, before the program is stopped).
 * The program is ended with SIGKILL either way: the figure is taken by then, and nothing it would
 * do on a gentler way out (the exit question, saving nothing, closing its audio) is of interest.
 *
 * The root window's SubstructureNotify selection is in place before the fork, so no map can be
 * missed, and the MapNotify event wakes this process at once: no polling interval is added to
 * the figure. The window must carry the title and, when it says, the program's process id. */
#define _POSIX_C_SOURCE 200809L
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
  xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
  free(reply);
  return atom;
}

/* Whether the property `atom` of `window` holds exactly `text` (either name type). */
static int PropertyIs(xcb_connection_t* c, xcb_window_t window, xcb_atom_t atom, const char* text) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), NULL);
  int same = 0;
  if (reply && reply->format == 8) {
    const int length = xcb_get_property_value_length(reply);
    same = length == (int)strlen(text) && memcmp(xcb_get_property_value(reply), text, (size_t)length) == 0;
  }
  free(reply);
  return same;
}

/* The window's _NET_WM_PID, or 0 when it has none. */
static long WindowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t pidAtom) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), NULL);
  long pid = 0;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
    pid = (long)*(uint32_t*)xcb_get_property_value(reply);
  }
  free(reply);
  return pid;
}

/* utime + stime, in clock ticks, from a stat file of /proc; -1 when it cannot be read. */
static long long StatTicks(const char* file) {
  FILE* stat = fopen(file, "r");
  if (!stat) return -1;
  char line[1024];
  const int got = fgets(line, sizeof line, stat) != NULL;
  fclose(stat);
  const char* after = got ? strrchr(line, ')') : NULL; /* the name may hold blanks */
  unsigned long long utime = 0, stime = 0;
  if (!after || sscanf(after + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) != 2)
    return -1;
  return (long long)(utime + stime);
}

/* CPU time of the process so far, all its threads, in milliseconds; -1 when it cannot be read.
 * The live threads' time is read in nanoseconds (schedstat); the time of threads that have ended
 * is only kept for the process as a whole, in clock ticks, and is added at that resolution. */
static double CpuMilliseconds(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%ld/task", (long)pid);
  DIR* tasks = opendir(path);
  if (!tasks) return -1;
  unsigned long long liveNs = 0;
  long long liveTicks = 0;
  struct dirent* task;
  while ((task = readdir(tasks)) != NULL) {
    if (task->d_name[0] == '.') continue;
    char file[sizeof path + 256 + 16];
    snprintf(file, sizeof file, "%s/%s/schedstat", path, task->d_name);
    FILE* stat = fopen(file, "r");
    if (!stat) continue;
    unsigned long long ns = 0;
    if (fscanf(stat, "%llu", &ns) == 1) liveNs += ns;
    fclose(stat);
    snprintf(file, sizeof file, "%s/%s/stat", path, task->d_name);
    const long long ticks = StatTicks(file);
    if (ticks > 0) liveTicks += ticks;
  }
  closedir(tasks);
  snprintf(path, sizeof path, "/proc/%ld/stat", (long)pid);
  const long long allTicks = StatTicks(path);
  const long long endedTicks = allTicks > liveTicks ? allTicks - liveTicks : 0;
  return (double)liveNs / 1e6 + (double)endedTicks * 1000.0 / (double)sysconf(_SC_CLK_TCK);
}

static void Stop(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, NULL, 0);
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s TITLE TIMEOUT_SECONDS PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const char* title = argv[1];
  const double timeout = atof(argv[2]);
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(NULL, &screenNumber);
  if (xcb_connection_has_error(c)) {
    fprintf(stderr, "cannot connect to the X server\n");
    return 1;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
  const xcb_atom_t netPid = Atom(c, "_NET_WM_PID");
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_generic_error_t* error =
      xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
  if (error) {
    fprintf(stderr, "cannot watch the root window (X error %d)\n", error->error_code);
    return 1;
  }
  const int fd = xcb_get_file_descriptor(c);
  fcntl(fd, F_SETFD, FD_CLOEXEC);

  const double start = Now();
  const pid_t pid = fork();
  if (pid < 0) {
    perror("fork");
    return 1;
  }
  if (pid == 0) {
    execvp(argv[3], argv + 3);
    perror(argv[3]);
    _exit(127);
  }

  int found = 0;
  double mapped = 0;
  xcb_window_t window = 0;
  while (!found) {
    xcb_generic_event_t* event;
    while (!found && (event = xcb_poll_for_event(c)) != NULL) {
      const double received = Now();
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
        const xcb_window_t candidate = ((xcb_map_notify_event_t*)event)->window;
        const long owner = WindowPid(c, candidate, netPid);
        if ((owner == 0 || owner == (long)pid) &&
            (PropertyIs(c, candidate, netName, title) || PropertyIs(c, candidate, XCB_ATOM_WM_NAME, title))) {
          found = 1;
          mapped = received;
          window = candidate;
        }
      }
      free(event);
    }
    if (found) break;
    if (xcb_connection_has_error(c)) {
      fprintf(stderr, "the X connection broke\n");
      Stop(pid);
      return 1;
    }
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      fprintf(stderr, "the program ended before its window was mapped (status %d)\n", status);
      return 1;
    }
    const double left = start + timeout - Now();
    if (left <= 0) {
      fprintf(stderr, "no window titled \"%s\" within %.0f s\n", title, timeout);
      Stop(pid);
      return 1;
    }
    struct pollfd wait = {fd, POLLIN, 0};
    const int slice = left < 0.1 ? (int)(left * 1000) + 1 : 100; /* wake now and then to notice an early exit */
    if (poll(&wait, 1, slice) < 0 && errno != EINTR) {
      perror("poll");
      Stop(pid);
      return 1;
    }
  }

  kill(pid, SIGSTOP); /* the CPU time as near the map as can be read */
  const double cpu = CpuMilliseconds(pid);
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), NULL);
  printf("%.1f %.1f 0x%x %dx%d%+d%+d\n", (mapped - start) * 1e3, cpu, window, geometry ? geometry->width : 0,
         geometry ? geometry->height : 0, geometry ? geometry->x : 0, geometry ? geometry->y : 0);
  free(geometry);
  fflush(stdout);
  Stop(pid);
  xcb_disconnect(c);
  return 0;
}
