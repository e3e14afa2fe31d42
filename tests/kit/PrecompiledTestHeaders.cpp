// The object the test executables' shared precompiled header is built with.
