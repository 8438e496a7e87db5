// Only in builds made with ThreadSanitizer (MORVANE_SANITIZE=thread), where it
// is linked into every program ahead of the runtime.
//
// Qt starts a program through glibc's clone() with CLONE_VM | CLONE_VFORK: the
// child runs Qt's start-up code in our memory, on the starting thread's
// thread-local state, until it execs. This sanitizer's runtime does not know
// that call, so what the child does there lands in the starting thread's own
// record, and that thread's writes from before the start are no longer ordered
// before its later releases (a thread join, a mutex): every such write is then
// reported against whatever reads it after the join. This wrapper takes the
// memory sharing away, so the child works on a copy and the parent's record
// stays whole. The child still runs the same code and still reports back
// through Qt's pipe; the parent only no longer waits for the exec.
#if defined(__SANITIZE_THREAD__)

#include <cstdarg>
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

extern "C" int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    va_list ap;
    va_start(ap, arg);
    pid_t *parentTid = va_arg(ap, pid_t *);
    void *tls = va_arg(ap, void *);
    pid_t *childTid = va_arg(ap, pid_t *);
    va_end(ap);
    using Clone = int (*)(int (*)(void *), void *, int, void *, ...);
    static const auto real = reinterpret_cast<Clone>(::dlsym(RTLD_NEXT, "clone"));
    if ((flags & CLONE_VM) && (flags & CLONE_VFORK) && !(flags & CLONE_THREAD))
        flags &= ~(CLONE_VM | CLONE_VFORK);
    return real(fn, stack, flags, arg, parentTid, tls, childTid);
}

#endif
