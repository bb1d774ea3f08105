// The island's props draw with the shared primitives.
export * from "../../shared/drawKit";
