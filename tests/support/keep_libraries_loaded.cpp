// The graphics driver keeps some allocations in its own globals. Were it unloaded, the leak checker
// would lose sight of them and report them as ours.
extern "C" int dlclose(void*) { return 0; }
