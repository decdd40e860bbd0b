/*
 * Each drawing call appends its name and its arguments, turned into floats, to one list that all
 * callers share. The list grows until clear empties it.
 */
#include "ui/GLCalls.h"

#include "textures/Texture.h"

namespace engine {
namespace {

// Built on first use, so a call made while other statics are still being initialised finds a ready
// list.
std::vector<GLCalls::Call>& calls() {
    static std::vector<GLCalls::Call> list;
    return list;
}

void record(const char* name, std::vector<float> args) { calls().push_back({name, std::move(args)}); }

}  // namespace

void GLCalls::blendFunc(unsigned src, unsigned dst) {
    record("blendFunc", {static_cast<float>(src), static_cast<float>(dst)});
}

void GLCalls::colorMask(bool r, bool g, bool b, bool a) {
    record("colorMask", {r ? 1.f : 0.f, g ? 1.f : 0.f, b ? 1.f : 0.f, a ? 1.f : 0.f});
}

// The record keeps only the texture's width in pixels, so two textures of equal width look the
// same; null gives 0.
void GLCalls::bindTexture2D(const Texture* texture) {
    record("bindTexture2D", {texture ? static_cast<float>(texture->getPixelsWide()) : 0.f});
}

void GLCalls::enableVertexAttribs(unsigned flags) { record("enableVertexAttribs", {static_cast<float>(flags)}); }

void GLCalls::vertexAttribPointer(unsigned index, int size, int stride, int offset) {
    record("vertexAttribPointer",
           {static_cast<float>(index), static_cast<float>(size), static_cast<float>(stride), static_cast<float>(offset)});
}

void GLCalls::drawArrays(unsigned mode, int first, int count) {
    record("drawArrays", {static_cast<float>(mode), static_cast<float>(first), static_cast<float>(count)});
}

// This is the live list, not a copy: later calls and clear change it.
const std::vector<GLCalls::Call>& GLCalls::getCalls() { return calls(); }

void GLCalls::clear() { calls().clear(); }

}  // namespace engine
