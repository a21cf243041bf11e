/* peak_memory PROGRAM [ARGS...]: runs the program with its output thrown
   away and prints its peak resident memory in KB (wait4's ru_maxrss), or
   nothing when it failed. A program of its own, small and in C, because
   the kernel counts the memory the starting process had before exec as
   the child's too: started from the benchmark itself, every peer would
   weigh what the benchmark weighs. */
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      dup2(null, 2);
    }
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid) return 1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
  printf("%ld\n", usage.ru_maxrss);
  return 0;
}
