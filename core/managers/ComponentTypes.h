#pragma once

namespace jyr::managers {

// Registers the system's components that scene files may place, under their
// class names. Called once at start by the program and by test fixtures; it
// may run again.
void RegisterMarevoComponents();

}  // namespace jyr::managers
