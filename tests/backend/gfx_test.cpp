/*
 * Tests of the gfx back end run against a small TestWindow, which each test builds first so the
 * calls have a device to work on; the last test builds none and checks what the calls return
 * without one. Buffers, images, shaders and pipelines are made from desc structs and carry labels,
 * which appear in listResources and in every refusal message. Refused calls print to stderr, which
 * gtest's CaptureStderr collects, unless the window was given a Logger, in which case the message
 * goes to its callback instead, without the trailing newline.
 */
#include "backend/gfx.h"
#include "backend/gfx_test_window.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Whether any live resource carries this label; listResources is asked again on each call, so a
// destroyed buffer drops out at once.
bool listed(const std::string& label) {
    const auto all = gfx::listResources();
    return std::any_of(all.begin(), all.end(), [&](const gfx::ResourceInfo& r) { return r.label == label; });
}

// The second buffer may take the first's slot but gets a different id, so a destroy through the
// old handle must match nothing; the test shows this by finding 'second' still listed afterwards.
TEST(Gfx, DestroyedHandleIsStaleAndItsSlotReused) {
    gfx::TestWindow window(64, 64);
    gfx::BufferDesc desc;
    desc.size = 16;
    desc.usage = gfx::Usage::Dynamic;
    desc.label = "first";
    const gfx::Buffer first = gfx::makeBuffer(desc);
    EXPECT_TRUE(listed("first"));
    gfx::destroyBuffer(first);
    EXPECT_FALSE(listed("first"));
    desc.label = "second";
    const gfx::Buffer second = gfx::makeBuffer(desc);
    EXPECT_NE(first.id, second.id);
    gfx::destroyBuffer(first);  // stale: the second buffer stays
    EXPECT_TRUE(listed("second"));
}

// A 16-byte buffer takes a write of exactly 16 bytes without a word; one byte more is refused,
// with a message naming the label and both sizes.
TEST(Gfx, WritePastBufferIsRefused) {
    gfx::TestWindow window(64, 64);
    gfx::BufferDesc desc;
    desc.size = 16;
    desc.usage = gfx::Usage::Transient;
    desc.label = "small";
    const gfx::Buffer buffer = gfx::makeBuffer(desc);
    // Seventeen bytes, so the second write can run one byte past the buffer while reading only
    // from this array.
    const char bytes[17] = {};
    // Each capture starts right before the call it checks, so an empty string shows that this one
    // call printed nothing.
    testing::internal::CaptureStderr();
    gfx::updateBuffer(buffer, {bytes, 16});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    gfx::updateBuffer(buffer, {bytes, 17});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Buffer 'small' holds 16 bytes; a write of 17 was refused\n");
}

// A render target's layout is the driver's choice, so texels given with it could
// not be read the way they were meant.
TEST(Gfx, RenderTargetGivenTexelsIsReported) {
    // Made without data, the 4 by 4 target is quiet; made again with data, it is reported but
    // still returns an image with a non-zero id.
    gfx::TestWindow window(64, 64);
    // Four bytes for each of 4 by 4 texels, 64 bytes in all.
    const std::uint8_t texels[4 * 4 * 4] = {};
    gfx::ImageDesc desc;
    desc.width = desc.height = 4;
    desc.renderTarget = true;
    desc.label = "target";
    testing::internal::CaptureStderr();
    gfx::destroyImage(gfx::makeImage(desc));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    desc.data = {texels, sizeof texels};
    testing::internal::CaptureStderr();
    const gfx::Image image = gfx::makeImage(desc);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Image 'target' is drawn into; it takes no texels\n");
    EXPECT_NE(image.id, 0u);
    gfx::destroyImage(image);
}

TEST(Gfx, ErrorsGoToTheInstalledLogger) {
    struct Logged {
        // A start value the callback must overwrite, so reading back 1 shows it ran.
        std::uint32_t level = 99;
        std::string message;
    } logged;
    // The callback uses only level, message and userData, which points at logged; the other
    // arguments are ignored.
    const gfx::Logger logger{[](const char*, std::uint32_t level, std::uint32_t, const char* message, std::uint32_t,
                                const char*, void* userData) {
                                 *static_cast<Logged*>(userData) = {level, message};
                             },
                             &logged};
    gfx::TestWindow window(64, 64, logger);
    gfx::BufferDesc desc;
    desc.size = 4;
    desc.usage = gfx::Usage::Dynamic;
    desc.label = "tiny";
    const char bytes[5] = {};
    testing::internal::CaptureStderr();
    // With the logger installed, stderr stays empty and the callback receives level 1.
    gfx::updateBuffer(gfx::makeBuffer(desc), {bytes, 5});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(logged.level, 1u);
    EXPECT_EQ(logged.message, "Buffer 'tiny' holds 4 bytes; a write of 5 was refused");
}

// A std140 block with one ivec2 takes 16 bytes; binding fewer leaves the shader
// reading past what was uploaded.
TEST(Gfx, UniformUploadSmallerThanItsBlockIsRefused) {
    gfx::TestWindow window(64, 64);
    gfx::ShaderDesc shaderDesc;
    shaderDesc.vertexSource =
        "#version 330 core\nlayout(std140) uniform params { ivec2 screen; };\n"
        "void main() { gl_Position = vec4(vec2(screen), 0.0, 1.0); }\n";
    shaderDesc.fragmentSource = "#version 330 core\nout vec4 colour;\nvoid main() { colour = vec4(1.0); }\n";
    // Slot 0 names the block 'params'; that slot number is the first argument applyUniforms takes.
    shaderDesc.uniformBlocks[0] = "params";
    shaderDesc.label = "small block";
    gfx::PipelineDesc pipelineDesc;
    pipelineDesc.shader = gfx::makeShader(shaderDesc);
    gfx::applyPipeline(gfx::makePipeline(pipelineDesc));
    // Four int32s make 16 bytes: the full upload passes, while 8 bytes, just the ivec2, is
    // refused.
    const std::int32_t params[4] = {};
    testing::internal::CaptureStderr();
    gfx::applyUniforms(0, {params, 16});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    gfx::applyUniforms(0, {params, 8});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Uniform block 0 of shader 'small block' needs 16 bytes; an upload of 8 was refused\n");
}

// No window here, so there is no device: default descs give id 0 and the pixel read gives an empty
// vector.
TEST(Gfx, WithoutDeviceEverythingIsEmpty) {
    EXPECT_FALSE(gfx::isValid());
    EXPECT_EQ(gfx::makeImage({}).id, 0u);
    EXPECT_EQ(gfx::makeShader({}).id, 0u);
    EXPECT_TRUE(gfx::readWindowPixels(4, 4).empty());
}

}  // namespace
